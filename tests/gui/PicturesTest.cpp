#include "gui/Pictures.h"

#include "GuiTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        guitest::application();
        ASSERT_TRUE(folder.isValid());
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(folder.filePath("notificacao.bmp")));
        QFile bad(folder.filePath("Quebrada.bmp"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("not a picture");
    }

    QTemporaryDir folder;
};

TEST_F(PicturesTest, FindsTheFileWithoutRegardToCase) {
    const QString expected = folder.filePath("notificacao.bmp");
    EXPECT_EQ(gui::findPicture(folder.path(), "Notificacao.bmp"), expected);
    EXPECT_EQ(gui::findPicture(folder.path(), "NOTIFICACAO.BMP"), expected);
    EXPECT_EQ(gui::findPicture(folder.path(), "imagens\\Notificacao.bmp"), expected);
    EXPECT_EQ(gui::findPicture(folder.path(), "imagens/notificacao.bmp"), expected);
}

TEST_F(PicturesTest, AMissingFileIsNotFound) {
    EXPECT_TRUE(gui::findPicture(folder.path(), "NotifConclusao.bmp").isEmpty());
    EXPECT_TRUE(gui::findPicture(folder.path(), "").isEmpty());
    EXPECT_TRUE(gui::findPicture(folder.filePath("nenhuma"), "notificacao.bmp").isEmpty());
}

TEST_F(PicturesTest, LoadsThePictureAndIgnoresMissingOrBadFiles) {
    const QPixmap picture = gui::loadPicture(folder.path(), "Notificacao.bmp");
    EXPECT_EQ(picture.size(), QSize(40, 30));
    EXPECT_TRUE(gui::loadPicture(folder.path(), "quebrada.bmp").isNull());
    EXPECT_TRUE(gui::loadPicture(folder.path(), "NotifConclusao.bmp").isNull());
}

TEST_F(PicturesTest, ThePictureFolderIsMatchedWithoutRegardToCase) {
    const QString program = folder.filePath("programa");
    ASSERT_TRUE(QDir().mkpath(program));
    EXPECT_EQ(gui::pictureFolderIn(program), QDir(program).filePath("imagens"));
    ASSERT_TRUE(QDir(program).mkdir("Imagens"));
    EXPECT_EQ(gui::pictureFolderIn(program), QDir(program).filePath("Imagens"));
}

} // namespace
