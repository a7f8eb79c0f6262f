#pragma once

#include "ModalSteps.h"
#include "QtPrinters.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QString>
#include <functional>
#include <ostream>

namespace guitest {

// The process's one QApplication, made on first use and kept to the end of the run. Without a
// platform chosen in the environment the tests draw offscreen.
inline QApplication& application() {
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "gui_test";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Once the modal preview is open, runs the step with it and closes it.
inline void whilePreviewOpen(const std::function<void(QPrintPreviewDialog&)>& step) {
    testsupport::whenModalOpens<QPrintPreviewDialog>([step](QPrintPreviewDialog& dialog) {
        step(dialog);
        dialog.reject();
    });
}

} // namespace guitest
