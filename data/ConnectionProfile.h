#pragma once

#include "data/IniFile.h"
#include "data/WaitBounds.h"

#include <QList>
#include <QString>
#include <optional>

namespace data {

// The connection settings of section CONEXAO of the profile file.
struct ConnectionProfile {
    QString hostname;   // "ERRO" when missing; several servers separated by commas
    QString database;   // "ERRO" when missing
    QString drivername; // "ERRO" when missing
    QString username;   // "postgres" when missing
    // Absent key: no password is sent and the client library's own sources apply. A key with an
    // empty value is an empty password.
    std::optional<QString> password;
    // One port for every host, or one per host, separated by commas. Missing, or any entry not a
    // decimal number: defaultPort alone.
    QList<int> ports{defaultPort};

    static constexpr int defaultPort = 5445;

    // LockTimeout, StatementTimeout, NetworkTimeout (data/WaitBounds.h).
    WaitBounds bounds;

    static ConnectionProfile read(const IniFile& file);
};

// KorvaNet.ini in the program's folder. The file name matches without regard to case; among
// several matches the exact spelling wins. With no match, the path with the exact spelling.
QString profilePath(const QString& programFolder);

} // namespace data
