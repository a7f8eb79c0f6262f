#include "data/ConnectionModule.h"

#include "common/MessageBoxes.h"
#include "data/ConnectionProfile.h"
#include "data/IniFile.h"
#include "data/ResultMemory.h"

#include <QFile>
#include <cstdio>

namespace data {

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

    ConnectionParams params;
    params.host = profile.hostname;
    params.database = profile.database;
    params.user = profile.username;
    params.password = profile.password;
    params.port = profile.ports;
    params.bounds = profile.bounds;
    std::unique_ptr<Connection> connection;
    try {
        connection = Connection::open(params);
    } catch (const DatabaseError& error) {
        warn(QStringLiteral(
                 "Banco de dados não localizado!!! Certifique-se que o servidor de banco de dados "
                 "esteja inicializado e que o arquivo INI esteja corretamente configurado!"),
             QString::fromUtf8(error.what()).simplified());
        return nullptr;
    }
    if (options.recordStatements) {
        connection->startRecording();
    }

    const QString driver = profile.drivername.left(DialectTemplates::maxDriverNameLength);
    std::unique_ptr<TDMConexao> module(
        new TDMConexao(std::move(connection), DialectTemplates(file, driver), path, driver));
    module->ensureBackupTable();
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

void TDMConexao::ensureBackupTable() {
    try {
        connection_->exec(QStringLiteral("select * from tb_backup"));
        return;
    } catch (const DatabaseError&) {
        // Missing: created below.
    }
    for (const QString& statement : backupTableStatements()) {
        try {
            connection_->exec(statement);
        } catch (const DatabaseError&) {
            // Another statement may still do its part (the grants need a role korva).
        }
    }
}

const QStringList& TDMConexao::backupTableStatements() {
    static const QStringList statements = {
        QStringLiteral(
            "CREATE SEQUENCE SQ_BACKUP  INCREMENT BY 1  START WITH 1  MINVALUE 1  CACHE 1 "),
        QStringLiteral("COMMIT"),
        QStringLiteral(
            "CREATE TABLE TB_BACKUP  (CO_SEQ_BACKUP      NUMERIC(10)  DEFAULT NEXTVAL('sq_backup') "
            "NOT NULL  CONSTRAINT NN_BACKUP_COSEQBACKUP CHECK (CO_SEQ_BACKUP IS  NOT NULL),  "
            "DS_BACKUP          VARCHAR(255)                   NOT NULL  CONSTRAINT "
            "NN_BACKUP_DSBACKUP CHECK(DS_BACKUP is not NULL),  NO_RESPONSAVEL VARCHAR(100) not "
            "NULL  CONSTRAINT NN_BACKUP_NORESPONSAVEL CHECK(NO_RESPONSAVEL is not NULL),  "
            "DT_BACKUP "
            "DATE not NULL  CONSTRAINT NN_BACKUP_DTBACKUP CHECK(DT_BACKUP is not NULL),  HR_BACKUP "
            "VARCHAR(8) not NULL  CONSTRAINT NN_BACKUP_HRBACKUP CHECK(HR_BACKUP is not NULL),  "
            "TP_BANCO VARCHAR(2) not NULL  CONSTRAINT NN_BACKUP_TPBANCO CHECK(TP_BANCO is not "
            "NULL),  TP_SISTEMA_OPERACIONAL VARCHAR(2) not NULL  CONSTRAINT "
            "NN_BACKUP_TPSISTEMAOPERACIONAL CHECK(TP_SISTEMA_OPERACIONAL is not NULL),  NO_ARQUIVO "
            "VARCHAR(100) not NULL  CONSTRAINT NN_BACKUP_NOARQUIVO CHECK(NO_ARQUIVO is not NULL),  "
            "SG_SISTEMA_BACKUP VARCHAR(15) not NULL  CONSTRAINT NN_BACKUP_SGSISTEMA "
            "CHECK(SG_SISTEMA_BACKUP is not NULL),  CONSTRAINT PK_BACKUP PRIMARY "
            "KEY(CO_SEQ_BACKUP));"),
        QStringLiteral("COMMIT"),
        QStringLiteral("COMMENT on TABLE TB_BACKUP is 'Tabela de informações sobre o backup dos "
                       "dados no Estado'"),
        QStringLiteral(
            " COMMENT on COLUMN TB_BACKUP.CO_SEQ_BACKUP is 'Código Sequencial de Backup'"),
        QStringLiteral("COMMENT on COLUMN TB_BACKUP.DS_BACKUP is 'Descrição do Backup'"),
        QStringLiteral(
            "COMMENT on COLUMN TB_BACKUP.NO_RESPONSAVEL is 'Nome do Responsável pelo Backup'"),
        QStringLiteral("COMMENT on COLUMN TB_BACKUP.DT_BACKUP is 'Data do Backup'"),
        QStringLiteral("COMMENT on COLUMN TB_BACKUP.HR_BACKUP is 'Hora do Backup'"),
        QStringLiteral("COMMENT on COLUMN TB_BACKUP.TP_BANCO is 'Tipo do Banco do Backup'"),
        QStringLiteral("COMMENT on COLUMN TB_BACKUP.TP_SISTEMA_OPERACIONAL is 'Tipo do Sistema "
                       "Operacional do Backup'"),
        QStringLiteral("COMMENT on COLUMN TB_BACKUP.NO_ARQUIVO is  'Nome do Arquivo do Backup'"),
        QStringLiteral(
            "COMMENT on COLUMN TB_BACKUP.SG_SISTEMA_BACKUP is 'Backup referente ao Sistema'"),
        QStringLiteral("GRANT ALL ON TABLE sq_backup TO korva WITH GRANT OPTION;"),
        QStringLiteral("GRANT ALL ON TABLE tb_backup TO korva WITH GRANT OPTION;"),
    };
    return statements;
}

} // namespace data
