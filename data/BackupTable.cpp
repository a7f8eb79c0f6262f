#include "data/BackupTable.h"

#include "data/Connection.h"
#include "data/Faults.h"
#include "data/Transaction.h"

namespace data {

namespace {

bool exists(Connection& connection, const QString& function, const QString& name) {
    return connection.exec(QStringLiteral("select %1($1) is not null").arg(function), {Value(name)})
               .text(0, 0) == QLatin1String("t");
}

bool backupTableExists(Connection& connection) {
    return exists(connection, QStringLiteral("to_regclass"), QStringLiteral("tb_backup"));
}

} // namespace

std::optional<QString> ensureBackupTable(Connection& connection) {
    if (backupTableExists(connection)) {
        return std::nullopt;
    }
    try {
        Transaction transaction(connection);
        for (const QString& statement : backupTableStatements()) {
            connection.exec(statement);
        }
        if (exists(connection, QStringLiteral("to_regrole"), QStringLiteral("korva"))) {
            for (const QString& grant : backupTableGrants()) {
                connection.exec(grant);
            }
        }
        transaction.commit();
    } catch (const DatabaseError& error) {
        // Another window may have created it meanwhile.
        try {
            if (backupTableExists(connection)) {
                return std::nullopt;
            }
        } catch (const DatabaseError&) {
            // The reason of the creation is the one to tell.
        }
        return userReason(error);
    }
    return std::nullopt;
}

const QStringList& backupTableStatements() {
    static const QStringList statements = {
        QStringLiteral(
            "CREATE SEQUENCE SQ_BACKUP  INCREMENT BY 1  START WITH 1  MINVALUE 1  CACHE 1 "),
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
    };
    return statements;
}

const QStringList& backupTableGrants() {
    static const QStringList grants = {
        QStringLiteral("GRANT ALL ON TABLE sq_backup TO korva WITH GRANT OPTION;"),
        QStringLiteral("GRANT ALL ON TABLE tb_backup TO korva WITH GRANT OPTION;"),
    };
    return grants;
}

} // namespace data
