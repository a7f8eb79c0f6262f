#pragma once

#include <QGuiApplication>

namespace reporttest {

// Painting text needs the fonts of a GUI application; the offscreen platform needs no display.
inline QGuiApplication& application() {
    static QGuiApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "reports_test";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

} // namespace reporttest
