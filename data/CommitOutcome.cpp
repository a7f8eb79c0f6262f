#include "data/Connection.h"

#include <libpq-fe.h>

namespace data {

namespace {

using std::chrono::milliseconds;

// How often a transaction still running is asked about again, and a server that cannot be
// reached is tried again.
constexpr milliseconds askAgain{250};

} // namespace

void Connection::commit() {
    // Whatever the outcome, the transaction is over: a failed COMMIT rolls back.
    transactionOpen_ = false;
    try {
        exec(QStringLiteral("COMMIT"));
    } catch (const DatabaseError& error) {
        // Answered by the server: it did not commit.
        if (PQstatus(conn_) == CONNECTION_OK) {
            throw;
        }
        switch (outcomeOf(transactionId_)) {
        case Outcome::Committed:
            return;
        case Outcome::Aborted:
            throw;
        case Outcome::Unknown:
            break;
        }
        throw DatabaseError(QStringLiteral("the answer to COMMIT was lost and the server could "
                                           "not tell what became of the transaction: ") +
                                QString::fromUtf8(error.what()),
                            DatabaseError::Fault::OutcomeUnknown);
    }
}

Connection::Outcome Connection::outcomeOf(const QString& transactionId) {
    const auto deadline = std::chrono::steady_clock::now() + bounds_.answer();
    for (;;) {
        try {
            // An id this server never gave out (a standby promoted before the transaction reached
            // it) is no transaction of this database: what it wrote is not here.
            const Result status =
                exec(QStringLiteral("select case when $1::bigint >= "
                                    "txid_snapshot_xmax(txid_current_snapshot()) then 'aborted'"
                                    " else txid_status($1::bigint) end"),
                     {transactionId});
            if (status.text(0, 0) == QLatin1String("committed")) {
                return Outcome::Committed;
            }
            if (status.text(0, 0) == QLatin1String("aborted")) {
                return Outcome::Aborted;
            }
            // NULL: too old for the server to remember.
            if (status.isNull(0, 0)) {
                return Outcome::Unknown;
            }
        } catch (const DatabaseError& error) {
            if (error.fault() == DatabaseError::Fault::Cancelled) {
                return Outcome::Unknown;
            }
        }
        // Still running (the session of the lost link has not ended yet), or not reachable.
        if (std::chrono::steady_clock::now() + askAgain >= deadline || !pause(askAgain)) {
            return Outcome::Unknown;
        }
    }
}

} // namespace data
