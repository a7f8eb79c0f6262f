#include "PdfText.h"
#include "TestDatabase.h"
#include "WindowTestSupport.h"
#include "app/Program.h"
#include "app/ProgramWindow.h"
#include "common/Clock.h"
#include "common/RecordingMessageBoxes.h"
#include "conclusion/TFrmConclusao.h"
#include "gui/FormView.h"
#include "gui/PrintPreview.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Once the modal preview is open, saves its document with "Documento PDF" and closes it.
void exportFromPreview(bool& shown) {
    windowtest::whenModalOpens<QPrintPreviewDialog>([&shown](QPrintPreviewDialog& dialog) {
        shown = true;
        for (QAction* action : dialog.findChild<QToolBar*>()->actions()) {
            if (action->text() == gui::PrintPreview::pdfActionText()) {
                action->trigger();
            }
        }
        dialog.reject();
    });
}

// The real window prints from its menu through the preview: the menu item the user picks in the
// Qt menu opens the preview, and the PDF saved there holds the case.
TEST(WindowPrint, TheMenuPrintsThroughThePreviewToAPdf) {
    windowtest::application();
    common::Clock::setFixed(QDateTime(QDate(2009, 3, 10), QTime(10, 0)));
    testsupport::TestDatabase db;
    QTemporaryDir folder;
    common::RecordingMessageBoxes boxes;
    db.writeProfile(folder.path());
    app::Program program(folder.path(), QString(), app::programWindow);
    program.launch({"X*APPEND+120-80#A90&&&@1"}, boxes);
    ASSERT_FALSE(program.hasTerminated());
    auto* form = dynamic_cast<conclusion::TFrmConclusao*>(program.form());
    ASSERT_NE(form, nullptr);

    gui::FormView view(*form, KORVA_PICTURE_DIR);
    gui::PrintPreview preview(boxes, &view);
    const QString file = QDir(folder.path()).filePath("ficha.pdf");
    preview.choosePdfFile = [&file](QWidget*) { return file; };
    const reports::InstalledPreview installed(preview);
    view.show();
    QApplication::processEvents();
    form->typeText("4567");
    form->click(*form->BtBtnImprimir);
    QApplication::processEvents();

    QAction* normal = nullptr;
    for (QMenu* menu : view.findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->text() == "Normal") {
                normal = action;
            }
        }
    }
    ASSERT_NE(normal, nullptr);
    bool shown = false;
    exportFromPreview(shown);
    normal->trigger();
    common::Clock::reset();

    EXPECT_TRUE(shown);
    const auto pdf = reporttest::readPdf(file);
    ASSERT_EQ(pdf.pages, 1);
    EXPECT_NE(pdf.find(0, "4567"), nullptr);
    EXPECT_NE(pdf.find(0, "Dengue"), nullptr);
}

} // namespace
