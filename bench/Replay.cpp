#include "Replay.h"

#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <libpq-fe.h>

namespace bench {

data::ConnectionParams benchParams() {
    const QString port = qEnvironmentVariable("PGPORT", QStringLiteral("5446"));
    return {qEnvironmentVariable("PGHOST"),
            qEnvironmentVariable("PGDATABASE", QStringLiteral("korva_national")),
            QStringLiteral("postgres"), std::nullopt, port.toInt()};
}

pg_conn* connectRaw() {
    const data::ConnectionParams p = benchParams();
    const QByteArray host = p.host.toUtf8();
    const QByteArray port = QByteArray::number(p.port.list.first());
    const QByteArray db = p.database.toUtf8();
    const char* keys[] = {"host", "port", "dbname", "user", "client_encoding", nullptr};
    const char* values[] = {host.constData(), port.constData(), db.constData(),
                            "postgres",       "UTF8",           nullptr};
    return PQconnectdbParams(keys, values, 0);
}

namespace {

// As the program's connection does: a COMMIT outside a transaction only warns.
void ignoreNotice(void*, const char*) {}

} // namespace

RawConnection::RawConnection() : conn_(connectRaw()) {
    PQsetNoticeProcessor(conn_, &ignoreNotice, nullptr);
}

RawConnection::~RawConnection() {
    PQfinish(conn_);
}

bool RawConnection::ok() const {
    return PQstatus(conn_) == CONNECTION_OK;
}

QString RawConnection::error() const {
    return QString::fromUtf8(PQerrorMessage(conn_));
}

void RawConnection::exec(const char* sql) {
    PQclear(PQexec(conn_, sql));
}

double RawConnection::replay(const QList<data::Connection::Statement>& statements) {
    const std::vector<ReadyStatement> ready = readyStatements(statements);
    return millisecondsOf([&] {
        for (const ReadyStatement& statement : ready) {
            PQclear(PQexecParams(conn_, statement.text.constData(), int(statement.pointers.size()),
                                 nullptr, statement.pointers.data(), nullptr, nullptr, 0));
        }
    });
}

std::vector<ReadyStatement> readyStatements(const QList<data::Connection::Statement>& statements) {
    std::vector<ReadyStatement> ready(statements.size());
    for (qsizetype s = 0; s < statements.size(); ++s) {
        ready[s].text = statements[s].sql.toUtf8();
        for (const data::Value& param : statements[s].params) {
            ready[s].values.push_back(param ? param->toUtf8() : QByteArray());
        }
        for (qsizetype p = 0; p < statements[s].params.size(); ++p) {
            ready[s].pointers.push_back(statements[s].params[p] ? ready[s].values[p].constData()
                                                                : nullptr);
        }
    }
    return ready;
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void printTable(const QList<Measured>& rows) {
    std::printf("\n| Action | Program ms | Raw ms | Ratio | Own ms | Statements | Repeated |"
                " Target |\n|---|---:|---:|---:|---:|---:|---:|---|\n");
    for (const Measured& row : rows) {
        const double ratio = row.rawMs > 0 ? row.programMs / row.rawMs : 0;
        QString target;
        if (row.targetMs > 0) {
            target = QStringLiteral("≤ %1 ms %2")
                         .arg(row.targetMs)
                         .arg(row.programMs <= row.targetMs ? "met" : "MISSED");
        }
        if (row.targetRatio > 0) {
            target += (target.isEmpty() ? QString() : QStringLiteral("; ")) +
                      QStringLiteral("≤ %1× %2")
                          .arg(row.targetRatio)
                          .arg(ratio <= row.targetRatio ? "met" : "MISSED");
        }
        std::printf("| %s | %.2f | %.2f | %.2f | %.2f | %lld | %lld | %s |\n",
                    qPrintable(row.action), row.programMs, row.rawMs, ratio,
                    row.programMs - row.rawMs, static_cast<long long>(row.statements),
                    static_cast<long long>(row.repeated), qPrintable(target));
    }
    std::fflush(stdout);
}

qsizetype repeatedStatements(const QList<data::Connection::Statement>& statements) {
    qsizetype repeated = 0;
    for (qsizetype i = 0; i < statements.size(); ++i) {
        for (qsizetype j = 0; j < i; ++j) {
            if (statements[j].sql == statements[i].sql &&
                statements[j].params == statements[i].params) {
                ++repeated;
                break;
            }
        }
    }
    return repeated;
}

} // namespace bench
