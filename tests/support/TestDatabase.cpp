#include "TestDatabase.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <libpq-fe.h>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace testsupport {

namespace {

using PgConn = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using PgResult = std::unique_ptr<PGresult, decltype(&PQclear)>;

PgConn connectTo(const QString& database) {
    const QByteArray host = TestDatabase::host().toUtf8();
    const QByteArray port = QByteArray::number(TestDatabase::port());
    const QByteArray db = database.toUtf8();
    const char* keys[] = {"host", "port", "dbname", "user", "client_encoding", nullptr};
    const char* values[] = {host.constData(), port.constData(), db.constData(),
                            "postgres",       "UTF8",           nullptr};
    PgConn conn(PQconnectdbParams(keys, values, 0), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw std::runtime_error("test cluster not reachable (is the pg fixture running?): " +
                                 std::string(PQerrorMessage(conn.get())));
    return conn;
}

PgResult run(PGconn* conn, const QString& sql) {
    PgResult result(PQexec(conn, sql.toUtf8().constData()), &PQclear);
    const auto status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error("test statement failed: " + sql.toStdString() + ": " +
                                 PQerrorMessage(conn));
    return result;
}

QAtomicInt counter;

} // namespace

TestDatabase::TestDatabase()
    : name_(QStringLiteral("korva_test_%1_%2").arg(getpid()).arg(counter.fetchAndAddOrdered(1))) {
    auto conn = connectTo(QStringLiteral("postgres"));
    run(conn.get(), QStringLiteral("drop database if exists %1").arg(name_));
    run(conn.get(), QStringLiteral("create database %1 template korva_template").arg(name_));
}

TestDatabase::~TestDatabase() {
    try {
        auto conn = connectTo(QStringLiteral("postgres"));
        run(conn.get(), QStringLiteral("drop database if exists %1 with (force)").arg(name_));
    } catch (const std::exception&) {
        // The cluster is torn down after the run anyway.
    }
}

QString TestDatabase::host() {
    return QStringLiteral(KORVA_TEST_PGHOST);
}

int TestDatabase::port() {
    return KORVA_TEST_PGPORT;
}

QString TestDatabase::writeProfile(const QString& folder, const QString& driver) const {
    const QString path = QDir(folder).filePath(QStringLiteral("KorvaNet.ini"));
    QFile profile(path);
    if (!profile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    profile.write(QStringLiteral("[CONEXAO]\n"
                                 "Hostname=%1\n"
                                 "Database=%2\n"
                                 "Drivername=%3\n"
                                 "Username=postgres\n"
                                 "Port=%4\n"
                                 "[POSTGRESQL Conversao]\n"
                                 "fmt_Date=dd/mm/yyyy\n"
                                 "To_DateTime=to_date('#1','DD/MM/YYYY')\n")
                      .arg(host(), name_, driver)
                      .arg(port())
                      .toUtf8());
    return path;
}

void TestDatabase::exec(const QString& sql) const {
    auto conn = connectTo(name_);
    run(conn.get(), sql);
}

QString TestDatabase::scalar(const QString& sql) const {
    auto conn = connectTo(name_);
    auto result = run(conn.get(), sql);
    if (PQntuples(result.get()) == 0 || PQgetisnull(result.get(), 0, 0))
        return {};
    return QString::fromUtf8(PQgetvalue(result.get(), 0, 0));
}

} // namespace testsupport
