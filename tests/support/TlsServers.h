#pragma once

#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>
#include <stdexcept>

namespace testsupport {

// The private servers of the trust tests (tests/support/pg_tls.sh), started by the CTest
// fixture "tls": verified, wrongname, selfsigned and plain.
class TlsServers {
public:
    static QString folder() { return QStringLiteral(KORVA_TEST_TLS_DIR); }
    static QString caFile() { return QDir(folder()).filePath(QStringLiteral("ca.crt")); }
    static QString logFile(const QString& server) {
        return QDir(folder()).filePath(server + QStringLiteral(".log"));
    }
    // The socket folder of a server, where the superuser logs in without a password.
    static QString socketFolder(const QString& server) { return QDir(folder()).filePath(server); }

    static int port(const QString& server) {
        QFile file(QDir(folder()).filePath(QStringLiteral("ports")));
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error("the TLS servers are not running (the tls fixture)");
        }
        QHash<QString, int> ports;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 2) {
                ports.insert(QString::fromLatin1(fields[0]), fields[1].toInt());
            }
        }
        if (!ports.contains(server)) {
            throw std::runtime_error("no TLS test server " + server.toStdString());
        }
        return ports.value(server);
    }
};

} // namespace testsupport
