// formpicture OUTPUT [notification|conclusion]: writes the background picture of the notification
// page (the default) or of the investigation page. The format follows the file name's suffix (the
// program reads a .bmp).

#include "ConclusionPicture.h"
#include "NotificationPicture.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const QString page = arguments.size() == 3 ? arguments.at(2) : QStringLiteral("notification");
    if (arguments.size() < 2 || arguments.size() > 3 ||
        (page != QLatin1String("notification") && page != QLatin1String("conclusion"))) {
        std::fprintf(stderr, "usage: formpicture OUTPUT [notification|conclusion]\n");
        return 2;
    }
    const QString output = arguments.at(1);
    const QImage picture = page == QLatin1String("conclusion")
                               ? formpicture::drawConclusionPicture()
                               : formpicture::drawNotificationPicture();
    if (!picture.save(output)) {
        std::fprintf(stderr, "formpicture: cannot write %s\n", output.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
