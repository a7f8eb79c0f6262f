#pragma once

#include "QtPrinters.h"
#include "TestDatabase.h"
#include "data/Connection.h"

#include <QStringList>
#include <memory>
#include <ostream>

namespace datatest {

inline std::unique_ptr<data::Connection> connectTo(const testsupport::TestDatabase& db) {
    return data::Connection::open({testsupport::TestDatabase::host(), db.name(),
                                   QStringLiteral("postgres"), std::nullopt,
                                   testsupport::TestDatabase::port()});
}

// What every transaction sends after BEGIN: its id and its bounds.
inline const QString transactionBounds =
    QStringLiteral("select txid_current(), set_config('statement_timeout', $1, true),"
                   " set_config('lock_timeout', $2, true),"
                   " set_config('idle_in_transaction_session_timeout', $3, true)");

// The texts of the statements recorded so far.
inline QStringList recordedTexts(const data::Connection& connection) {
    QStringList texts;
    for (const auto& statement : connection.recorded()) {
        texts.append(statement.sql);
    }
    return texts;
}

// The recorded statements that start with the given word (INSERT, UPDATE, DELETE...).
inline QList<data::Connection::Statement> recordedStarting(const data::Connection& connection,
                                                           const QString& word) {
    QList<data::Connection::Statement> found;
    for (const auto& statement : connection.recorded()) {
        if (statement.sql.startsWith(word, Qt::CaseInsensitive)) {
            found.append(statement);
        }
    }
    return found;
}

} // namespace datatest
