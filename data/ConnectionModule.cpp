#include "data/ConnectionModule.h"

#include "common/MessageBoxes.h"
#include "data/BackupTable.h"
#include "data/ConnectionProfile.h"
#include "data/ConnectionTrust.h"
#include "data/IniFile.h"
#include "data/ResultMemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace data {

namespace {

const QString unreachableWarning = QStringLiteral(
    "Banco de dados não localizado!!! Certifique-se que o servidor de banco de dados esteja "
    "inicializado e que o arquivo INI esteja corretamente configurado!");

// What failed, for a server reached but not trusted: the password was not sent to it.
QString trustWarning(TrustFailure failure, const ServerAddress& server) {
    const QString name = QStringLiteral("%1 (porta %2)").arg(server.host, server.port);
    switch (failure) {
    case TrustFailure::Certificate:
        return QStringLiteral("Conexão recusada: o certificado do servidor de banco de dados %1 "
                              "não foi verificado. Confira o nome do servidor e o certificado "
                              "raiz (SSLRootCert) no KorvaNet.ini.")
            .arg(name);
    case TrustFailure::NoTls:
        return QStringLiteral("Conexão recusada: o servidor de banco de dados %1 não ofereceu a "
                              "conexão segura (TLS) exigida pelo KorvaNet.ini (SSLMode).")
            .arg(name);
    case TrustFailure::ChannelBinding:
        return QStringLiteral("Conexão recusada: o servidor de banco de dados %1 não comprovou "
                              "sua identidade pela vinculação de canal exigida pelo KorvaNet.ini "
                              "(ChannelBinding).")
            .arg(name);
    case TrustFailure::Tls:
        return QStringLiteral("Conexão recusada: não foi possível estabelecer a conexão segura "
                              "(TLS) com o servidor de banco de dados %1.")
            .arg(name);
    case TrustFailure::None:
        break;
    }
    return unreachableWarning;
}

// A relative root certificate lies beside the profile, wherever the program was started from.
QString besideProfile(const QString& file, const QString& profilePath) {
    if (file.isEmpty() || QDir::isAbsolutePath(file)) {
        return file;
    }
    return QFileInfo(profilePath).absoluteDir().filePath(file);
}

} // namespace

TDMConexao::TDMConexao(std::unique_ptr<Connection> connection, DialectTemplates templates,
                       QString profilePath, QString driverName)
    : connection_(std::move(connection)), templates_(std::move(templates)),
      profilePath_(std::move(profilePath)), driverName_(std::move(driverName)) {}

std::unique_ptr<TDMConexao> TDMConexao::create(const QString& programFolder,
                                               common::MessageBoxes& boxes, StartOptions options) {
    keepResultMemory();
    const QString path =
        options.profileFile.isEmpty() ? data::profilePath(programFolder) : options.profileFile;
    const IniFile file = IniFile::load(path);
    const ConnectionProfile profile = ConnectionProfile::read(file);

    // The second line of each start-up warning says what was wrong, and names the file read.
    const auto warn = [&boxes](const QString& message, const QString& reason) {
        std::fprintf(stderr, "%s\n", reason.toUtf8().constData());
        boxes.MsgAtencao(message + QLatin1Char('\n') + reason);
    };
    if (profile.drivername.toUpper() != QLatin1String("POSTGRESQL")) {
        QFile readable(path);
        warn(QStringLiteral("Favor verifica o driver utilizado no KorvaNet.ini"),
             readable.open(QIODevice::ReadOnly)
                 ? QStringLiteral("Driver informado em %1: %2").arg(path, profile.drivername)
                 : QStringLiteral("Arquivo não encontrado ou sem permissão de leitura: %1")
                       .arg(path));
        return nullptr;
    }

    if (profile.fault) {
        warn(QStringLiteral("Valor inválido para %1 no KorvaNet.ini: \"%2\"")
                 .arg(profile.fault->key, profile.fault->value),
             QStringLiteral("%1 aceita %2. Arquivo lido: %3")
                 .arg(profile.fault->key, profile.fault->accepted, path));
        return nullptr;
    }

    ConnectionParams params{profile.hostname, profile.database, profile.username, profile.password,
                            profile.ports};
    params.trust = profile.trust;
    params.trust.sslRootCert = besideProfile(profile.trust.sslRootCert, path);
    params.bounds = profile.bounds;
    std::unique_ptr<Connection> connection;
    try {
        connection = Connection::open(params);
    } catch (const ConnectFailure& error) {
        warn(trustWarning(error.trust(), error.server()),
             QString::fromUtf8(error.what()).simplified());
        return nullptr;
    } catch (const DatabaseError& error) {
        warn(unreachableWarning, QString::fromUtf8(error.what()).simplified());
        return nullptr;
    }
    if (options.recordStatements) {
        connection->startRecording();
    }

    const QString driver = profile.drivername.left(DialectTemplates::maxDriverNameLength);
    std::unique_ptr<TDMConexao> module(
        new TDMConexao(std::move(connection), DialectTemplates(file, driver), path, driver));
    if (const auto refused = ensureBackupTable(module->SQLCnctnKorvaNet())) {
        warn(QStringLiteral("A tabela de backup (tb_backup) não existe neste banco de dados e não "
                            "pôde ser criada. Peça ao administrador do banco de dados que a crie."),
             refused->simplified());
    }
    TableCatalogue& tables = options.catalogue ? *options.catalogue : catalogue();
    tables.CarregaCatalogo(module->DatabaseKind());
    return module;
}

QString TDMConexao::LeConversao(const QString& templateName, const QStringList& args) const {
    return templates_.LeConversao(templateName, args);
}

QString TDMConexao::DataSQL(const QString& ddmmyyyy) const {
    return templates_.DataSQL(ddmmyyyy);
}

} // namespace data
