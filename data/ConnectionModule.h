#pragma once

#include "data/Connection.h"
#include "data/DialectTemplates.h"
#include "data/TableCatalogue.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace common {
class MessageBoxes;
}

namespace data {

struct StartOptions {
    TableCatalogue* catalogue = nullptr; // nullptr: the process-wide one
    bool recordStatements = false;       // record from the first statement on
    QString profileFile;                 // empty: KorvaNet.ini beside the program
};

// The first object of the program: reads the connection profile beside the program, checks its
// driver, opens the one connection, makes sure the backup table exists and fills the table
// catalogue.
class TDMConexao {
public:
    // nullptr after a wrong driver or a failed connection, once the warning box was shown; the
    // program then ends.
    static std::unique_ptr<TDMConexao>
    create(const QString& programFolder, common::MessageBoxes& boxes, StartOptions options = {});

    Connection& SQLCnctnKorvaNet() const { return *connection_; }
    QString DatabaseKind() const { return QStringLiteral("POSTGRESQL"); }
    QString profilePath() const { return profilePath_; }
    QString driverName() const { return driverName_; }

    QString LeConversao(const QString& templateName, const QStringList& args) const;
    QString DataSQL(const QString& ddmmyyyy) const;

    // Run when "select * from tb_backup" fails, each on its own; their errors are ignored. A
    // failed COMMIT is ignored as well: outside a transaction the server only warns.
    static const QStringList& backupTableStatements();

private:
    TDMConexao(std::unique_ptr<Connection> connection, DialectTemplates templates,
               QString profilePath, QString driverName);
    void ensureBackupTable();

    std::unique_ptr<Connection> connection_;
    DialectTemplates templates_;
    QString profilePath_;
    QString driverName_;
};

} // namespace data
