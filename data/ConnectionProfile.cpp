#include "data/ConnectionProfile.h"

#include <QDir>

namespace data {

namespace {

const QString section = QStringLiteral("CONEXAO");
const QString missing = QStringLiteral("ERRO");
const QString profileFileName = QStringLiteral("KorvaNet.ini");

} // namespace

ConnectionProfile ConnectionProfile::read(const IniFile& file) {
    ConnectionProfile profile;
    profile.bounds = WaitBounds::read(file);
    profile.hostname = file.value(section, QStringLiteral("Hostname"), missing);
    profile.database = file.value(section, QStringLiteral("Database"), missing);
    profile.drivername = file.value(section, QStringLiteral("Drivername"), missing);
    profile.username = file.value(section, QStringLiteral("Username"), QStringLiteral("postgres"));
    if (file.contains(section, QStringLiteral("Password"))) {
        profile.password = file.value(section, QStringLiteral("Password"), QString());
    }
    QList<int> ports;
    for (const QString& entry :
         file.value(section, QStringLiteral("Port"), QString()).split(QLatin1Char(','))) {
        bool numeric = false;
        const int port = entry.trimmed().toInt(&numeric, 10);
        if (!numeric) {
            return profile;
        }
        ports.append(port);
    }
    profile.ports = ports;
    return profile;
}

QString profilePath(const QString& programFolder) {
    const QDir folder(programFolder);
    QStringList matches;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (name.compare(profileFileName, Qt::CaseInsensitive) == 0) {
            matches.append(name);
        }
    }
    if (matches.isEmpty() || matches.contains(profileFileName)) {
        return folder.filePath(profileFileName);
    }
    return folder.filePath(matches.first());
}

} // namespace data
