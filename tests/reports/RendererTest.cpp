#include "reports/Renderer.h"

#include "PdfText.h"
#include "ReportTestSupport.h"
#include "reports/TFrmPreviewConclusaoNEW.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace reports;

const QDateTime issued(QDate(2009, 3, 5), QTime(14, 7, 9));

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        reporttest::application();
        ASSERT_TRUE(folder.isValid());
    }

    reporttest::PdfText written(const Document& document) {
        const QString file = folder.filePath(QStringLiteral("form.pdf"));
        EXPECT_TRUE(writePdf(document, file));
        return reporttest::readPdf(file);
    }

    QTemporaryDir folder;
};

Report pageWith(const QString& name, const QString& caption, const QRect& band, int left, int top,
                int width, Alignment alignment) {
    Report page(name);
    Band& title = page.addBand(QStringLiteral("RLBand1"), band);
    addText(title, name, caption, left, top, width, alignment);
    addFooter(page, QRect(20, band.bottom() + 1, 748, 17), issued);
    return page;
}

// The text stays text: each value is read back from its page, where its item put it.
TEST_F(RendererTest, ValuesAreReadBackFromThePdfAtTheirPlaces) {
    Document document;
    document.pages << pageWith("RLReport1", "0000123", QRect(20, 38, 748, 591), 632, 25, 116,
                               Alignment::Center);
    document.pages << pageWith("RLReport2", "ANTONIO", QRect(20, 19, 748, 386), 44, 151, 199,
                               Alignment::Left);
    const auto pdf = written(document);
    ASSERT_EQ(pdf.pages, 2);

    const auto* number = pdf.find(0, "0000123");
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->box.center().x(), 20 + 632 + 116 / 2.0, 2);
    EXPECT_NEAR(number->box.center().y(), 38 + 25 + 8, 4);
    EXPECT_EQ(pdf.find(1, "0000123"), nullptr);

    const auto* name = pdf.find(1, "ANTONIO");
    ASSERT_NE(name, nullptr);
    EXPECT_NEAR(name->box.left(), 20 + 44, 2);
    EXPECT_NEAR(name->box.center().y(), 19 + 151 + 8, 4);

    for (int page : {0, 1}) {
        ASSERT_NE(pdf.find(page, "Emitido"), nullptr);
        ASSERT_NE(pdf.find(page, "05/03/2009"), nullptr);
        EXPECT_NEAR(pdf.find(page, "05/03/2009")->box.left(), 20 + 83, 2);
        ASSERT_NE(pdf.find(page, "14:07:09"), nullptr);
    }
}

// Remarks longer than their line grow the band: the footer follows it down instead of being
// printed over them.
TEST_F(RendererTest, LongRemarksPushTheFooterDown) {
    TFrmPreviewConclusaoNEW form(issued);
    form.RLReport1.text("RLMemo1").caption = QStringLiteral("PRIMEIRA");
    const auto shortRemarks = written(form.document());
    const auto* shortFooter = shortRemarks.find(0, "Emitido");
    ASSERT_NE(shortFooter, nullptr);
    EXPECT_NEAR(shortFooter->box.center().y(), 438 + 8, 4);

    form.RLReport1.text("RLMemo1").caption =
        QStringLiteral("PRIMEIRA ") + QStringLiteral("PACIENTE EM ACOMPANHAMENTO ").repeated(8) +
        QStringLiteral("ULTIMA");
    const auto longRemarks = written(form.document());
    const auto* first = longRemarks.find(0, "PRIMEIRA");
    const auto* last = longRemarks.find(0, "ULTIMA");
    const auto* footer = longRemarks.find(0, "Emitido");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    ASSERT_NE(footer, nullptr);
    EXPECT_NEAR(first->box.left(), 20 + 102, 2);
    EXPECT_NEAR(first->box.top(), 38 + 386, 4);
    EXPECT_GT(last->box.top(), first->box.bottom());
    EXPECT_GT(footer->box.top(), last->box.bottom());
}

TEST_F(RendererTest, AFileThatCannotBeWrittenIsReported) {
    Document document;
    document.pages << pageWith("RLReport1", "X", QRect(20, 38, 748, 100), 0, 0, 10,
                               Alignment::Left);
    EXPECT_FALSE(writePdf(document, folder.filePath(QStringLiteral("missing/form.pdf"))));
}

// A scaled picture keeps its proportions from the top left of its box; a stretched one fills it.
TEST_F(RendererTest, PicturesAreScaledOrStretchedToTheirBox) {
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    for (const auto& [fit, farCorner] : {std::pair{PictureFit::Scaled, QColor(Qt::white)},
                                         std::pair{PictureFit::Stretched, QColor(Qt::red)}}) {
        Report page;
        Band& band = page.addBand(QStringLiteral("RLBand1"), QRect(20, 40, 748, 200));
        band.pictures.append(
            PictureItem{QStringLiteral("RLImage1"), red, QRect(10, 10, 200, 50), fit});
        const QImage image = pageImage(page);
        EXPECT_EQ(image.pixelColor(20 + 10 + 5, 40 + 10 + 5), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(20 + 10 + 190, 40 + 10 + 45), farCorner);
    }
}

// A part of a picture fills the box alone: the rest of the picture is not printed.
TEST_F(RendererTest, APartOfAPictureFillsItsBox) {
    QImage picture(10, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            picture.setPixelColor(x, y, Qt::red);
        }
    }
    Report page;
    Band& band = page.addBand(QStringLiteral("RLBand1"), QRect(20, 40, 748, 200));
    band.pictures.append(PictureItem{QStringLiteral("RLImage2"), picture, QRect(10, 10, 100, 100),
                                     PictureFit::Stretched, QRect(0, 0, 10, 10)});
    const QImage image = pageImage(page);
    EXPECT_EQ(image.pixelColor(20 + 10 + 50, 40 + 10 + 5), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(20 + 10 + 50, 40 + 10 + 95), QColor(Qt::red));
}

} // namespace
