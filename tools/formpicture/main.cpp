// formpicture OUTPUT: writes the background picture of the notification page. The format follows
// the file name's suffix (the program reads a .bmp).

#include "NotificationPicture.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: formpicture OUTPUT\n");
        return 2;
    }
    const QString output = arguments.at(1);
    if (!formpicture::drawNotificationPicture().save(output)) {
        std::fprintf(stderr, "formpicture: cannot write %s\n", output.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
