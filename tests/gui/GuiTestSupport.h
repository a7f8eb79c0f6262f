#pragma once

#include "QtPrinters.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QString>
#include <QTimer>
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
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, step] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        step(*dialog);
        dialog->reject();
    });
    poll->start(10);
}

} // namespace guitest
