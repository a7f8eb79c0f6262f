#pragma once

#include "data/Connection.h"

#include <QList>
#include <QString>
#include <functional>
#include <vector>

struct pg_conn;

namespace bench {

// A libpq connection with the program's settings, on which the statements the program sent are
// sent again, text and parameters unchanged, as hand-written code would send them.
class RawConnection {
public:
    RawConnection(); // from PGHOST, PGPORT and PGDATABASE
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool ok() const;
    QString error() const;
    pg_conn* get() const { return conn_; }

    // Sends every statement and drops its result; milliseconds taken.
    double replay(const QList<data::Connection::Statement>& statements);
    void exec(const char* sql);

private:
    pg_conn* conn_;
};

// A statement made ready beforehand, as hand-written code would hold it as a constant: its text,
// and its values with a pointer each (null for NULL) as libpq takes them.
struct ReadyStatement {
    QByteArray text;
    std::vector<QByteArray> values;
    std::vector<const char*> pointers;
};
std::vector<ReadyStatement> readyStatements(const QList<data::Connection::Statement>& statements);

data::ConnectionParams benchParams();
pg_conn* connectRaw();

double millisecondsOf(const std::function<void()>& work);
double median(std::vector<double> values);

// One line of the result table.
struct Measured {
    QString action;
    double programMs = 0;
    double rawMs = 0;
    qsizetype statements = 0;
    qsizetype repeated = 0; // statements sent again with the same text and values
    double targetMs = 0;    // 0: none; the program's time must be at most this
    double targetRatio = 0; // 0: none; program / raw must be at most this
};

void printTable(const QList<Measured>& rows);

// How many of the statements repeat an earlier one, text and values alike.
qsizetype repeatedStatements(const QList<data::Connection::Statement>& statements);

} // namespace bench
