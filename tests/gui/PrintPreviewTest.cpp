#include "gui/PrintPreview.h"

#include "GuiTestSupport.h"
#include "PdfText.h"
#include "common/RecordingMessageBoxes.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

using namespace reports;

QAction* pdfAction(QPrintPreviewDialog& dialog) {
    for (QAction* action : dialog.findChild<QToolBar*>()->actions()) {
        if (action->text() == gui::PrintPreview::pdfActionText()) {
            return action;
        }
    }
    return nullptr;
}

Document twoPages() {
    Document document;
    for (const QString& value : {QStringLiteral("PRIMEIRA"), QStringLiteral("SEGUNDA")}) {
        Report page;
        addText(page.addBand(QStringLiteral("RLBand1"), QRect(20, 38, 748, 100)), value, value, 10,
                10, 200);
        document.pages << page;
    }
    return document;
}

class PrintPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        guitest::application();
        ASSERT_TRUE(folder.isValid());
    }

    QTemporaryDir folder;
    common::RecordingMessageBoxes boxes;
};

TEST_F(PrintPreviewTest, SavesTheDocumentAsAPdfOfTheUsersChoice) {
    gui::PrintPreview preview(boxes);
    const QString file = folder.filePath(QStringLiteral("ficha.pdf"));
    preview.choosePdfFile = [&file](QWidget*) { return file; };
    bool modal = false;
    guitest::whilePreviewOpen([&modal](QPrintPreviewDialog& dialog) {
        modal = dialog.isModal();
        QAction* pdf = pdfAction(dialog);
        ASSERT_NE(pdf, nullptr);
        pdf->trigger();
    });
    preview.show(twoPages());

    EXPECT_TRUE(modal);
    const auto pdf = reporttest::readPdf(file);
    ASSERT_EQ(pdf.pages, 2);
    EXPECT_NE(pdf.find(0, "PRIMEIRA"), nullptr);
    EXPECT_NE(pdf.find(1, "SEGUNDA"), nullptr);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(PrintPreviewTest, AFileThatCannotBeWrittenIsReported) {
    gui::PrintPreview preview(boxes);
    const QString file = folder.filePath(QStringLiteral("sem-pasta/ficha.pdf"));
    preview.choosePdfFile = [&file](QWidget*) { return file; };
    guitest::whilePreviewOpen([](QPrintPreviewDialog& dialog) { pdfAction(dialog)->trigger(); });
    preview.show(twoPages());

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].kind, common::MessageBoxes::Kind::Erro);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith("Não foi possível gravar o arquivo "));
}

} // namespace
