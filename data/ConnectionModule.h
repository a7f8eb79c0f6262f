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
// driver and its values, opens the one connection, makes sure the backup table exists
// (data/BackupTable.h) and fills the table catalogue.
class TDMConexao {
public:
    // nullptr after a wrong driver, a profile value that cannot be used or a failed connection,
    // once the warning box was shown; the program then ends. A server that was reached but not
    // trusted (data/ConnectionTrust.h) has a warning of its own, naming it and what failed.
    static std::unique_ptr<TDMConexao>
    create(const QString& programFolder, common::MessageBoxes& boxes, StartOptions options = {});

    Connection& SQLCnctnKorvaNet() const { return *connection_; }
    QString DatabaseKind() const { return QStringLiteral("POSTGRESQL"); }
    QString profilePath() const { return profilePath_; }
    QString driverName() const { return driverName_; }

    QString LeConversao(const QString& templateName, const QStringList& args) const;
    QString DataSQL(const QString& ddmmyyyy) const;

private:
    TDMConexao(std::unique_ptr<Connection> connection, DialectTemplates templates,
               QString profilePath, QString driverName);

    std::unique_ptr<Connection> connection_;
    DialectTemplates templates_;
    QString profilePath_;
    QString driverName_;
};

} // namespace data
