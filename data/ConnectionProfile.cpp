#include "data/ConnectionProfile.h"

#include <QDir>

namespace data {

namespace {

const QString section = QStringLiteral("CONEXAO");
const QString missing = QStringLiteral("ERRO");
const QString profileFileName = QStringLiteral("KorvaNet.ini");

void refuse(ConnectionProfile& profile, const QString& key, const QString& value,
            const QString& accepted) {
    if (!profile.fault) {
        profile.fault = ProfileFault{key, value, accepted};
    }
}

// Decimal ports from 1 to 65535, one for every host or one per host.
void readPorts(const IniFile& file, ConnectionProfile& profile) {
    const QString key = QStringLiteral("Port");
    if (!file.contains(section, key)) {
        return;
    }
    const QString text = file.value(section, key, QString());
    QList<int> ports;
    for (const QString& entry : text.split(QLatin1Char(','))) {
        bool numeric = false;
        const int port = entry.trimmed().toInt(&numeric, 10);
        ports.append(numeric && port >= 1 && port <= 65535 ? port : 0);
    }
    const qsizetype hosts = profile.hostname.split(QLatin1Char(',')).size();
    if (ports.contains(0) || (ports.size() != 1 && ports.size() != hosts)) {
        refuse(profile, key, text,
               QStringLiteral("um número de porta (de 1 a 65535) para todos os servidores, ou "
                              "um por servidor de Hostname, separados por vírgulas"));
        return;
    }
    profile.ports = ports;
}

// One of libpq's values for the setting; a missing key leaves it empty.
QString readChoice(const IniFile& file, ConnectionProfile& profile, const QString& key,
                   const QStringList& choices) {
    if (!file.contains(section, key)) {
        return QString();
    }
    const QString text = file.value(section, key, QString());
    const QString choice = text.toLower();
    if (!choices.contains(choice)) {
        refuse(profile, key, text, QStringLiteral("um destes valores: ") + choices.join(", "));
        return QString();
    }
    return choice;
}

void readTrust(const IniFile& file, ConnectionProfile& profile) {
    profile.trust.sslMode =
        readChoice(file, profile, QStringLiteral("SSLMode"), TrustSettings::sslModes());
    profile.trust.sslRootCert = file.value(section, QStringLiteral("SSLRootCert"), QString());
    profile.trust.channelBinding = readChoice(file, profile, QStringLiteral("ChannelBinding"),
                                              TrustSettings::channelBindings());
}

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
    readPorts(file, profile);
    readTrust(file, profile);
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
