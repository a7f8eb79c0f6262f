#include "data/CancelGrace.h"
#include "data/Connection.h"
#include "data/WaitWatcher.h"

#include <QScopedValueRollback>
#include <libpq-fe.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>

namespace data {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

milliseconds since(Clock::time_point start) {
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

// Waits until the socket has something to read or the time is up (never a negative time, which
// poll would take for no limit at all).
void waitForInput(int socket, milliseconds limit) {
    pollfd descriptor{socket, POLLIN, 0};
    ::poll(&descriptor, 1, int(std::max<milliseconds::rep>(0, limit.count())));
}

} // namespace

pg_result* Connection::awaitAnswer() {
    const QScopedValueRollback<bool> waiting(waiting_, true);
    const Clock::time_point sent = Clock::now();
    const Clock::time_point deadline = sent + bounds_.answer();
    std::optional<Clock::time_point> lastChance; // set once the statement is cancelled
    bool watched = false;
    while (PQisBusy(conn_) != 0) {
        const Clock::time_point limit = lastChance.value_or(deadline);
        if (Clock::now() >= limit) {
            if (lastChance) {
                abandon();
                break;
            }
            stopped_ = Stop::TimedOut;
            sendCancel();
            lastChance = Clock::now() + cancelGrace;
            continue;
        }
        const auto left = std::chrono::duration_cast<milliseconds>(limit - Clock::now());
        waitForInput(PQsocket(conn_),
                     std::min(left + milliseconds(1), milliseconds(WaitWatcher::TickMilliseconds)));
        if (PQconsumeInput(conn_) == 0 || PQisBusy(conn_) == 0) {
            break;
        }
        if (watcher_ != nullptr) {
            watched = true;
            if (watcher_->waiting(since(sent)) && !lastChance) {
                stopped_ = Stop::Cancelled;
                cancelledInTransaction_ = transactionOpen_;
                sendCancel();
                lastChance = Clock::now() + cancelGrace;
            }
        }
    }
    if (watched) {
        watcher_->answered();
    }
    // The first error, else the last result; PQgetResult no longer waits.
    pg_result* answer = nullptr;
    while (pg_result* next = PQgetResult(conn_)) {
        const bool failed = answer != nullptr && PQresultStatus(answer) != PGRES_COMMAND_OK &&
                            PQresultStatus(answer) != PGRES_TUPLES_OK;
        if (failed) {
            PQclear(next);
        } else {
            PQclear(answer);
            answer = next;
        }
    }
    return answer;
}

// The request goes on a connection of its own, which may itself be slow: it runs beside the
// wait, which goes on meanwhile.
void Connection::sendCancel() {
    if (canceller_.joinable()) {
        canceller_.join();
    }
    PGcancel* cancel = PQgetCancel(conn_);
    if (cancel == nullptr) {
        return;
    }
    canceller_ = std::thread([cancel] {
        char error[256];
        PQcancel(cancel, error, sizeof error);
        PQfreeCancel(cancel);
    });
}

void Connection::abandon() {
    ::shutdown(PQsocket(conn_), SHUT_RDWR);
    // The closed socket reads as the end at once; libpq then drops the connection.
    for (int read = 0; read < 3 && PQstatus(conn_) == CONNECTION_OK; ++read) {
        waitForInput(PQsocket(conn_), milliseconds(WaitWatcher::TickMilliseconds));
        PQconsumeInput(conn_);
    }
}

bool Connection::pause(milliseconds length) {
    const Clock::time_point start = Clock::now();
    bool cancelled = false;
    while (!cancelled && since(start) < length) {
        std::this_thread::sleep_for(
            std::min(length - since(start), milliseconds(WaitWatcher::TickMilliseconds)));
        cancelled = watcher_ != nullptr && watcher_->waiting(since(start));
    }
    if (watcher_ != nullptr) {
        watcher_->answered();
    }
    return !cancelled;
}

} // namespace data
