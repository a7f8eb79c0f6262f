#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace data {

class Connection;

// The backup table of the wider system's backup function, in the connection's default schema.
// Start-up asks the catalogue for it by name, without reading it, and creates it (with its
// sequence and comments, and the grants to the role korva when that role exists) only when it is
// missing, in one transaction: it is created whole or not at all, and a prepared database gets
// no DDL.
//
// Returns the server's reason (data/Faults.h) when the table is missing and could not be created (a login
// without the right to create it); the caller says so once and goes on.
std::optional<QString> ensureBackupTable(Connection& connection);

// The statements that create it, in their order.
const QStringList& backupTableStatements();
// The grants that follow them when the role korva exists.
const QStringList& backupTableGrants();

} // namespace data
