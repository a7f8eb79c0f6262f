#include "gui/Translations.h"

#include "GuiTestSupport.h"
#include "common/RecordingMessageBoxes.h"
#include "gui/PrintPreview.h"
#include "reports/ReportModel.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// The texts of the preview's toolbar, read while it is open.
QStringList previewActionTexts() {
    QStringList texts;
    guitest::whilePreviewOpen([&texts](QPrintPreviewDialog& dialog) {
        for (const QAction* action : dialog.findChild<QToolBar*>()->actions()) {
            if (!action->isSeparator()) {
                texts << action->text();
            }
        }
    });
    common::RecordingMessageBoxes boxes;
    gui::PrintPreview preview(boxes);
    reports::Document document;
    document.pages << reports::Report();
    preview.show(document);
    return texts;
}

TEST(QtTranslations, ThePrintPreviewAndTheStandardButtonsSpeakPortuguese) {
    guitest::application();
    ASSERT_TRUE(gui::installQtTranslations());

    const QStringList texts = previewActionTexts();
    for (const char* portuguese : {"Próxima página", "Retrato", "Paisagem", "Imprimir"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(portuguese)))
            << portuguese << " missing from " << texts.join(", ").toStdString();
    }
    for (const char* english : {"Next page", "Portrait", "Landscape", "Print"}) {
        EXPECT_FALSE(texts.contains(QString::fromUtf8(english))) << english;
    }
    EXPECT_TRUE(texts.contains(gui::PrintPreview::pdfActionText()));

    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Cancelar");
    EXPECT_EQ(QLocale().name(), "pt_BR");
}

} // namespace
