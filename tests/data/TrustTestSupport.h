#pragma once

#include "TlsServers.h"
#include "common/RecordingMessageBoxes.h"
#include "data/ConnectionModule.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace trusttest {

using testsupport::TlsServers;

// The logins of the TLS servers and their passwords.
inline QString passwordOf(const QString& login) {
    return login == QLatin1String("korva_clear") ? QStringLiteral("senha-em-claro")
                                                 : QStringLiteral("senha-do-teste-tls");
}

// A program folder whose profile names servers of the TLS fixture, with a login, its password
// and the profile's trust keys.
class TrustProfile {
public:
    TrustProfile(const QString& hosts, const QString& ports, const QString& database,
                 const QString& login, const QStringList& keys) {
        QString text = QStringLiteral("[CONEXAO]\nHostname=%1\nPort=%2\nDatabase=%3\n"
                                      "Drivername=POSTGRESQL\nUsername=%4\nPassword=%5\n")
                           .arg(hosts, ports, database, login, passwordOf(login));
        for (const QString& key : keys) {
            text += key + QLatin1Char('\n');
        }
        QFile file(QDir(dir_.path()).filePath(QStringLiteral("KorvaNet.ini")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    QString folder() const { return dir_.path(); }

    std::unique_ptr<data::TDMConexao> start(common::RecordingMessageBoxes& boxes,
                                            bool recording = false) const {
        data::StartOptions options;
        options.catalogue = &tables_;
        options.recordStatements = recording;
        return data::TDMConexao::create(dir_.path(), boxes, options);
    }

private:
    QTemporaryDir dir_;
    mutable data::TableCatalogue tables_;
};

// The trust keys of a profile that requires a verified server.
inline QStringList verifyFull() {
    return {QStringLiteral("SSLMode=verify-full"), "SSLRootCert=" + TlsServers::caFile()};
}

// What a server's log gained from the moment this object was made.
class LogSince {
public:
    explicit LogSince(const QString& server) : file_(TlsServers::logFile(server)) {
        offset_ = QFileInfo(file_).size();
    }
    // The lines of the statements and errors of one login in one database.
    QStringList linesOf(const QString& login, const QString& database) const {
        QFile file(file_);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(offset_)) {
            return {};
        }
        const QString prefix = login + QLatin1Char('@') + database + QLatin1Char(' ');
        QStringList lines;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(prefix)) {
                lines.append(line.mid(prefix.size()));
            }
        }
        return lines;
    }

private:
    QString file_;
    qint64 offset_ = 0;
};

} // namespace trusttest
