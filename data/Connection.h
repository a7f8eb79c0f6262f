#pragma once

#include "data/ServerDates.h"
#include "data/TrustSettings.h"
#include "data/Value.h"
#include "data/WaitBounds.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

struct pg_conn;
struct pg_result;

namespace data {

// A failed connection, statement or field access. The text never holds the database password.
// The fault says what a user can act on; the text is the server's or libpq's own.
class DatabaseError : public std::runtime_error {
public:
    enum class Fault {
        Other,
        ConnectionLost, // the server went away or cannot be reached again
        RowChanged,     // a row to write no longer holds the values it was read with
        KeyTaken,       // another window stored a notification with the same key meanwhile
        Released,       // the record was released to the return flow since it was read
        DiskFull,
        ReadOnly,
        TimedOut,       // a bound of the wait was reached (data/WaitBounds.h)
        Cancelled,      // the user cancelled the statement that was waiting
        OutcomeUnknown, // a COMMIT went unanswered and the server could not tell what became of it
    };
    explicit DatabaseError(const QString& message, Fault fault = Fault::Other);
    Fault fault() const { return fault_; }

private:
    Fault fault_;
};

class Transaction;
class WaitWatcher;
struct UnsettledAction;

// The port of every server, or one port for all of them.
struct Ports {
    Ports(int port) : list{port} {} // NOLINT: one port reads as the list of it
    Ports(QList<int> ports) : list(std::move(ports)) {}
    QList<int> list;
};

struct ConnectionParams {
    // One server, or several separated by commas: the connection then goes to the first, in
    // that order, that accepts writes, so a standby is passed over, and a promoted one is found
    // when a dropped connection is opened again.
    QString host;
    QString database;
    QString user; // empty: libpq chooses (PGUSER, then the operating system's login name)
    std::optional<QString> password; // absent: libpq's own sources (password file, environment)
    Ports port = 5445;
    int connectTimeoutSeconds = 10;
    TrustSettings trust = {};
    WaitBounds bounds{};
};

// The rows of one statement. Cells are text (the server's output format) or NULL; a date or
// timestamp reads in the program's form, "dd/mm/yyyy", whatever the server's date style.
class Result {
public:
    explicit Result(pg_result* result, ServerDateStyle dates = {});
    Result(Result&&) noexcept;
    Result& operator=(Result&&) noexcept;
    ~Result();

    int rowCount() const;
    int columnCount() const;
    QString columnName(int column) const;
    unsigned columnTable(int column) const;  // 0 when the column comes from no table
    int columnTableNumber(int column) const; // attribute number within columnTable, 0 if none
    bool isNull(int row, int column) const;
    QString text(int row, int column) const; // NULL reads as ""
    bool rewritesDates(int column) const;    // text() differs from the server's bytes
    Value value(int row, int column) const;
    int affectedRows() const; // rows touched by INSERT/UPDATE/DELETE; for a select, rows returned
    const pg_result* handle() const { return result_; } // for readers of every cell

private:
    pg_result* result_;
    ServerDateStyle dates_;
};

// What the program knows of a table that a record buffer writes to.
struct TableInfo {
    struct Column {
        QString name;             // quoted as an identifier
        bool isCharacter = false; // the server's string type category (text, varchar, char...)
        bool writable = true;     // false for a generated column
        bool isDateTime = false;  // the date/time category (date, timestamp...)
    };
    QString qualifiedName;      // schema and table, each quoted as an identifier
    QHash<int, Column> columns; // by attribute number
};

// The process's one libpq connection. Every statement goes through PQexecParams with its values
// as text parameters of unspecified type, so the server infers each type from where it stands.
//
// A connection the server has dropped is found before the next statement and opened again with
// the same settings, so that statement runs on the new one. Inside a transaction it is not: the
// transaction is lost with the old connection, and its statements fail (ConnectionLost) until
// rollback() ends it.
//
// No wait is without end (data/WaitBounds.h): the link has TCP keepalives and a user timeout,
// every transaction bounds its statements, its lock waits and its idle time with SET LOCAL, and
// an answer that does not come within the bounds is given up (TimedOut): the statement is
// cancelled and the link closed, which ends its transaction on the server. While a statement
// waits, the wait watcher (data/WaitWatcher.h) hears of it and may cancel it (Cancelled).
class Connection {
public:
    struct Statement {
        QString sql;
        QList<Value> params;
    };
    enum class TransactionStatus { Idle, InTransaction, Failed, Unknown };

    // Connects with keyword/value pairs (never a conninfo text) and client encoding UTF8. No
    // other setting is sent: a transaction pooler refuses or loses what a session sets.
    // Throws ConnectFailure (data/ConnectionTrust.h) when no server could be connected to.
    static std::unique_ptr<Connection> open(const ConnectionParams& params);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Throws DatabaseError when the statement fails.
    Result exec(const QString& sql, const QList<Value>& params = {});

    // Begins a transaction with the wait bounds set for it alone, and takes its transaction id.
    void begin();
    // When the link fails before COMMIT is answered, the server is asked again (on a new
    // connection, to the same servers) what became of the transaction: committed, commit()
    // returns as if answered; aborted, it throws the failure met; not known, it throws
    // OutcomeUnknown.
    void commit();
    // Never throws when the connection is gone: the transaction then ended with it.
    void rollback();
    void savepoint(const QString& name);
    void rollbackToSavepoint(const QString& name);
    TransactionStatus transactionStatus() const;

    // What became of a transaction by its id (from transactionId()), asked on this connection,
    // connecting again if need be, within the wait bounds. A transaction still running is asked
    // about again until it ends or the bounds are reached.
    enum class Outcome { Committed, Aborted, Unknown };
    Outcome outcomeOf(const QString& transactionId);
    // The id of the running transaction, or of the last one begun.
    QString transactionId() const { return transactionId_; }

    // Hears of every statement that waits for its answer; nullptr for none.
    void setWaitWatcher(WaitWatcher* watcher) { watcher_ = watcher; }

    // The schema-qualified name and the columns of a table by its OID, read once per table.
    TableInfo tableInfo(unsigned tableOid);

    // While recording, every statement sent (text with $n placeholders, and the parameters) is
    // kept in order: tests inspect query shapes, benchmarks count round trips.
    void startRecording();
    void stopRecording();
    const QList<Statement>& recorded() const { return recorded_; }

    // The user action's transaction running on this connection, if any (see data/Transaction.h).
    Transaction* transaction() const { return transaction_; }
    // True while a Transaction finishes an earlier action whose COMMIT went unanswered and which
    // turned out stored: the after-commit steps running then are that action's.
    bool finishingEarlierAction() const { return finishingUnsettled_; }
    // The action whose COMMIT went unanswered and is not settled yet, as a number that differs
    // from one such action to the next; 0 for none.
    quint64 unsettledAction() const { return unsettled_ ? unsettledSerial_ : 0; }

private:
    friend class Transaction;

    // Why a wait ended before its answer came.
    enum class Stop { None, Cancelled, TimedOut };

    Connection(pg_conn* conn, QString password, WaitBounds bounds);
    // Reads what the server sent since the last statement: a server that went away has closed
    // the socket. A lost connection is opened again, unless a transaction was open on it.
    void ensureConnected();
    DatabaseError failure(pg_result* result) const;
    // The answer to the statement just sent, waited for within the bounds (ConnectionWait.cpp).
    pg_result* awaitAnswer();
    void sendCancel();
    // Closes the link so that the server ends the session and its transaction.
    void abandon();
    // Waits, the watcher hearing of it; false when the user cancelled.
    bool pause(std::chrono::milliseconds length);

    pg_conn* conn_;
    QString password_; // only to keep it out of error texts
    WaitBounds bounds_;
    WaitWatcher* watcher_ = nullptr;
    bool waiting_ = false;
    Stop stopped_ = Stop::None; // of the last wait
    bool cancelledInTransaction_ = false;
    std::thread canceller_;
    QString transactionId_;
    bool transactionOpen_ = false;
    Transaction* transaction_ = nullptr;
    // An action whose COMMIT went unanswered and whose outcome is not known yet (Transaction.h).
    std::shared_ptr<UnsettledAction> unsettled_;
    quint64 unsettledSerial_ = 0;
    bool finishingUnsettled_ = false;
    bool recording_ = false;
    QList<Statement> recorded_;
    QHash<unsigned, TableInfo> tables_;
};

} // namespace data
