#include "data/Connection.h"

#include "data/CancelGrace.h"
#include "data/ConnectionTrust.h"

#include <QByteArray>
#include <QStringList>
#include <QVarLengthArray>
#include <libpq-fe.h>

namespace data {

namespace {

QString quoteIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString errorText(const char* message) {
    return QString::fromUtf8(message).trimmed();
}

// date, timestamp and timestamp with time zone
bool isDateTimeType(unsigned type) {
    return type == 1082 || type == 1114 || type == 1184;
}

// Notices (for example the warning of a COMMIT outside a transaction) are not the user's
// business and the program keeps no log.
void ignoreNotice(void*, const char*) {}

// The link's own bounds: keepalives find a link that went silent, the user timeout one that
// swallows what is sent; both within the network bound. libpq applies them to TCP links only.
struct LinkBounds {
    explicit LinkBounds(const WaitBounds& bounds) {
        const qint64 network = bounds.network.count();
        idle = QByteArray::number(qMax<qint64>(1, network / 3));
        interval = QByteArray::number(qMax<qint64>(1, network / 6));
        userTimeout = QByteArray::number(network * 1000);
    }
    void addTo(QVarLengthArray<const char*, 24>& keys,
               QVarLengthArray<const char*, 24>& values) const {
        for (const auto& [key, value] :
             {std::pair{"keepalives", "1"}, std::pair{"keepalives_idle", idle.constData()},
              std::pair{"keepalives_interval", interval.constData()},
              std::pair{"keepalives_count", "4"},
              std::pair{"tcp_user_timeout", userTimeout.constData()}}) {
            keys.append(key);
            values.append(value);
        }
    }
    QByteArray idle, interval, userTimeout;
};

} // namespace

DatabaseError::DatabaseError(const QString& message, Fault fault)
    : std::runtime_error(message.toStdString()), fault_(fault) {}

Result::Result(pg_result* result, ServerDateStyle dates) : result_(result), dates_(dates) {}

Result::Result(Result&& other) noexcept : result_(other.result_), dates_(other.dates_) {
    other.result_ = nullptr;
}

Result& Result::operator=(Result&& other) noexcept {
    if (this != &other) {
        PQclear(result_);
        result_ = other.result_;
        dates_ = other.dates_;
        other.result_ = nullptr;
    }
    return *this;
}

Result::~Result() {
    PQclear(result_);
}

int Result::rowCount() const {
    return PQntuples(result_);
}

int Result::columnCount() const {
    return PQnfields(result_);
}

QString Result::columnName(int column) const {
    return QString::fromUtf8(PQfname(result_, column));
}

unsigned Result::columnTable(int column) const {
    return PQftable(result_, column);
}

int Result::columnTableNumber(int column) const {
    return PQftablecol(result_, column);
}

bool Result::isNull(int row, int column) const {
    return PQgetisnull(result_, row, column) != 0;
}

QString Result::text(int row, int column) const {
    QString text =
        QString::fromUtf8(PQgetvalue(result_, row, column), PQgetlength(result_, row, column));
    return rewritesDates(column) ? programDate(text, dates_) : text;
}

bool Result::rewritesDates(int column) const {
    return !dates_.writesProgramForm() && isDateTimeType(PQftype(result_, column));
}

Value Result::value(int row, int column) const {
    if (isNull(row, column)) {
        return std::nullopt;
    }
    return text(row, column);
}

int Result::affectedRows() const {
    const char* count = PQcmdTuples(result_);
    if (*count == '\0') {
        return rowCount();
    }
    return QByteArray(count).toInt();
}

Connection::Connection(pg_conn* conn, QString password, WaitBounds bounds)
    : conn_(conn), password_(std::move(password)), bounds_(bounds) {
    PQsetNoticeProcessor(conn_, &ignoreNotice, nullptr);
}

Connection::~Connection() {
    if (canceller_.joinable()) {
        canceller_.join();
    }
    PQfinish(conn_);
}

std::unique_ptr<Connection> Connection::open(const ConnectionParams& params) {
    QStringList hosts = params.host.split(QLatin1Char(','));
    for (QString& host : hosts) {
        host = host.trimmed();
    }
    QStringList ports;
    for (int port : params.port.list) {
        ports.append(QString::number(port));
    }
    const QByteArray host = hosts.join(QLatin1Char(',')).toUtf8();
    const QByteArray port = ports.join(QLatin1Char(',')).toUtf8();
    const QByteArray database = params.database.toUtf8();
    const QByteArray user = params.user.toUtf8();
    const QByteArray password = params.password.value_or(QString()).toUtf8();
    const QByteArray timeout = QByteArray::number(params.connectTimeoutSeconds);

    // An empty value is libpq's default: an empty user is PGUSER, then the login name.
    QVarLengthArray<const char*, 24> keys{
        "host", "port", "dbname", "user", "connect_timeout", "client_encoding"};
    QVarLengthArray<const char*, 24> values{host.constData(),     port.constData(),
                                            database.constData(), user.constData(),
                                            timeout.constData(),  "UTF8"};
    const auto trust = trustKeywords(params.trust);
    for (const auto& [keyword, value] : trust) {
        keys.append(keyword);
        values.append(value.constData());
    }
    const LinkBounds link(params.bounds);
    link.addTo(keys, values);
    // Of several servers, the first that accepts writes: a standby is passed over. One server
    // is taken as it is, so that a read-only database still says so when a save meets it.
    if (hosts.size() > 1) {
        keys.append("target_session_attrs");
        values.append("read-write");
    }
    if (params.password) {
        keys.append("password");
        values.append(password.constData());
    }
    keys.append(nullptr);
    values.append(nullptr);

    // expand_dbname 0: the database name is only a name, never read as connection options.
    pg_conn* conn = PQconnectdbParams(keys.constData(), values.constData(), 0);
    if (conn == nullptr) {
        throw DatabaseError(QStringLiteral("out of memory while connecting"));
    }
    if (PQstatus(conn) != CONNECTION_OK) {
        QString message = errorText(PQerrorMessage(conn));
        // A server refused for want of trust stops the attempt: it is the last one tried.
        const QString host = QString::fromUtf8(PQhost(conn));
        const QString port = QString::fromUtf8(PQport(conn));
        PQfinish(conn);
        if (params.password && !params.password->isEmpty()) {
            message.replace(*params.password, QStringLiteral("***"));
        }
        throw ConnectFailure(message, {host, port}, trustFailure(message));
    }
    return std::unique_ptr<Connection>(
        new Connection(conn, params.password.value_or(QString()), params.bounds));
}

void Connection::ensureConnected() {
    // A server that ended the session sent a farewell error, which parsing while idle takes as
    // a notice, then closed the socket, which the next read finds.
    for (int read = 0;
         read < 2 && PQstatus(conn_) == CONNECTION_OK && PQtransactionStatus(conn_) == PQTRANS_IDLE;
         ++read) {
        PQconsumeInput(conn_);
        PQisBusy(conn_);
    }
    if (PQstatus(conn_) == CONNECTION_OK) {
        return;
    }
    if (transactionOpen_) {
        throw DatabaseError(QStringLiteral("the connection was lost during the transaction"),
                            DatabaseError::Fault::ConnectionLost);
    }
    PQreset(conn_);
    if (PQstatus(conn_) != CONNECTION_OK) {
        QString message = errorText(PQerrorMessage(conn_));
        if (!password_.isEmpty()) {
            message.replace(password_, QStringLiteral("***"));
        }
        throw DatabaseError(message, DatabaseError::Fault::ConnectionLost);
    }
}

DatabaseError Connection::failure(pg_result* result) const {
    const QString message =
        errorText(result != nullptr ? PQresultErrorMessage(result) : PQerrorMessage(conn_));
    const QByteArray state =
        result != nullptr ? QByteArray(PQresultErrorField(result, PG_DIAG_SQLSTATE)) : QByteArray();
    // A wait the program ended itself says why, whatever the server or the link said then.
    if (stopped_ == Stop::Cancelled) {
        return DatabaseError(message, DatabaseError::Fault::Cancelled);
    }
    // 57014: the statement bound; 55P03: the lock bound.
    if (stopped_ == Stop::TimedOut || state == "57014" || state == "55P03") {
        return DatabaseError(message, DatabaseError::Fault::TimedOut);
    }
    // Class 08 and the shutdown codes 57P01 to 57P03 end the session.
    if (PQstatus(conn_) != CONNECTION_OK || state.startsWith("08") || state.startsWith("57P")) {
        return DatabaseError(message, DatabaseError::Fault::ConnectionLost);
    }
    if (state == "53100") {
        return DatabaseError(message, DatabaseError::Fault::DiskFull);
    }
    if (state == "25006") {
        return DatabaseError(message, DatabaseError::Fault::ReadOnly);
    }
    return DatabaseError(message);
}

Result Connection::exec(const QString& sql, const QList<Value>& params) {
    if (waiting_) {
        // The window kept alive during a wait asked for another statement: the link carries one.
        throw DatabaseError(QStringLiteral("a statement is already waiting for its answer"));
    }
    if (cancelledInTransaction_ && transactionOpen_) {
        // What the user cancelled is the action: its transaction runs no further statement.
        throw DatabaseError(QStringLiteral("the action was cancelled"),
                            DatabaseError::Fault::Cancelled);
    }
    ensureConnected();
    if (recording_) {
        recorded_.append({sql, params});
    }
    const QByteArray text = sql.toUtf8();
    QVarLengthArray<QByteArray, 16> bytes;
    QVarLengthArray<const char*, 16> values;
    bytes.reserve(params.size());
    values.reserve(params.size());
    for (const Value& param : params) {
        bytes.append(param ? param->toUtf8() : QByteArray());
        values.append(param ? bytes.back().constData() : nullptr);
    }
    stopped_ = Stop::None;
    if (PQsendQueryParams(conn_, text.constData(), int(values.size()), nullptr, values.constData(),
                          nullptr, nullptr, 0) == 0) {
        throw failure(nullptr);
    }
    pg_result* raw = awaitAnswer();
    if (raw == nullptr) {
        throw failure(nullptr);
    }
    // The server reports its date style whenever it changes; a pooler reports the one of the
    // connection it lends.
    Result result(raw, ServerDateStyle::fromSetting(
                           QString::fromLatin1(PQparameterStatus(conn_, "DateStyle"))));
    const ExecStatusType status = PQresultStatus(raw);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        throw failure(raw);
    }
    return result;
}

void Connection::begin() {
    exec(QStringLiteral("BEGIN"));
    transactionOpen_ = true;
    cancelledInTransaction_ = false;
    const auto milliseconds = [](std::chrono::milliseconds bound) {
        return QString::number(bound.count());
    };
    // Its id first, so that a COMMIT whose answer is lost can be asked about again.
    try {
        transactionId_ =
            exec(QStringLiteral("select txid_current(), set_config('statement_timeout', $1, true),"
                                " set_config('lock_timeout', $2, true),"
                                " set_config('idle_in_transaction_session_timeout', $3, true)"),
                 {milliseconds(bounds_.statement), milliseconds(bounds_.lock),
                  milliseconds(idleInTransaction(bounds_))})
                .text(0, 0);
    } catch (const DatabaseError&) {
        rollback();
        throw;
    }
}

void Connection::rollback() {
    transactionOpen_ = false;
    cancelledInTransaction_ = false;
    // A lost connection took its transaction with it.
    if (PQstatus(conn_) != CONNECTION_OK || PQtransactionStatus(conn_) == PQTRANS_IDLE) {
        return;
    }
    try {
        exec(QStringLiteral("ROLLBACK"));
    } catch (const DatabaseError&) {
        // The connection went with the transaction; the next statement connects again.
    }
}

void Connection::savepoint(const QString& name) {
    exec(QStringLiteral("SAVEPOINT ") + quoteIdentifier(name));
}

void Connection::rollbackToSavepoint(const QString& name) {
    exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + quoteIdentifier(name));
}

Connection::TransactionStatus Connection::transactionStatus() const {
    switch (PQtransactionStatus(conn_)) {
    case PQTRANS_IDLE:
        return TransactionStatus::Idle;
    case PQTRANS_INTRANS:
        return TransactionStatus::InTransaction;
    case PQTRANS_INERROR:
        return TransactionStatus::Failed;
    default:
        return TransactionStatus::Unknown;
    }
}

TableInfo Connection::tableInfo(unsigned tableOid) {
    const auto cached = tables_.constFind(tableOid);
    if (cached != tables_.constEnd()) {
        return *cached;
    }
    const Result result = exec(QStringLiteral("select n.nspname, c.relname, a.attnum, a.attname,"
                                              " t.typcategory = 'S', a.attgenerated = '',"
                                              " t.typcategory = 'D'\n"
                                              "  from pg_catalog.pg_class c\n"
                                              "  join pg_catalog.pg_namespace n"
                                              " on n.oid = c.relnamespace\n"
                                              "  join pg_catalog.pg_attribute a"
                                              " on a.attrelid = c.oid\n"
                                              "  join pg_catalog.pg_type t on t.oid = a.atttypid\n"
                                              " where c.oid = $1 and a.attnum > 0"
                                              " and not a.attisdropped"),
                               {QString::number(tableOid)});
    if (result.rowCount() == 0) {
        throw DatabaseError(QStringLiteral("table %1 not found").arg(tableOid));
    }
    TableInfo info;
    info.qualifiedName =
        quoteIdentifier(result.text(0, 0)) + QLatin1Char('.') + quoteIdentifier(result.text(0, 1));
    for (int row = 0; row < result.rowCount(); ++row) {
        info.columns.insert(result.text(row, 2).toInt(),
                            {quoteIdentifier(result.text(row, 3)), result.text(row, 4) == "t",
                             result.text(row, 5) == "t", result.text(row, 6) == "t"});
    }
    tables_.insert(tableOid, info);
    return info;
}

void Connection::startRecording() {
    recorded_.clear();
    recording_ = true;
}

void Connection::stopRecording() {
    recording_ = false;
}

} // namespace data
