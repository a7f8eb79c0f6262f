#pragma once

#include "data/IniFile.h"
#include "data/TrustSettings.h"
#include "data/WaitBounds.h"

#include <QList>
#include <QString>
#include <optional>

namespace data {

// A key of the profile whose value cannot be used. The start stops there and names it.
struct ProfileFault {
    QString key;      // as the documentation spells it: Port, SSLMode...
    QString value;    // as written
    QString accepted; // what the key takes, in the user's words
};

// The connection settings of section CONEXAO of the profile file.
struct ConnectionProfile {
    QString hostname;   // "ERRO" when missing; several servers separated by commas
    QString database;   // "ERRO" when missing
    QString drivername; // "ERRO" when missing
    // "postgres" when missing. A key with an empty value lets libpq choose the login (PGUSER,
    // then the operating system's login name), so that each person logs in as themselves.
    QString username;
    // Absent key: no password is sent and the client library's own sources apply. A key with an
    // empty value is an empty password.
    std::optional<QString> password;
    // One port for every host, or one per host, separated by commas. Missing: defaultPort.
    QList<int> ports{defaultPort};
    // SSLMode, SSLRootCert and ChannelBinding. A missing key is not sent.
    TrustSettings trust;
    // The first key whose value cannot be used, if any.
    std::optional<ProfileFault> fault;

    static constexpr int defaultPort = 5445;

    // LockTimeout, StatementTimeout, NetworkTimeout (data/WaitBounds.h).
    WaitBounds bounds;

    static ConnectionProfile read(const IniFile& file);
};

// KorvaNet.ini in the program's folder. The file name matches without regard to case; among
// several matches the exact spelling wins. With no match, the path with the exact spelling.
QString profilePath(const QString& programFolder);

} // namespace data
