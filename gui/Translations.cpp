#include "gui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

namespace gui {

bool installQtTranslations() {
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brazil);
    // Lives as long as the application: Qt reads it whenever a dialog asks for a text.
    static QTranslator* const translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(brazil, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        std::fprintf(stderr, "Qt translations qtbase_pt_BR not found in %s\n", qPrintable(folder));
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace gui
