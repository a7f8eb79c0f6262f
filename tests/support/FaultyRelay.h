#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>

namespace testsupport {

// A TCP relay on the loopback, on a port the system picks, in front of the test cluster's
// socket: the program connects to it as to a server across a network that fails on demand. It
// reads what the program sends (the frontend protocol's Parse and Query messages), so it can
// count the program's statements and break the link at the Nth:
//
// - CutBefore: the statement never reaches the server; both sides are closed.
// - AnswerLost: the server runs the statement and answers; the answer is dropped and both sides
//   are closed, as a link that fails just after the server did its part.
// - Hold: the answer is withheld for as long as the program's side stays open; when the program
//   gives up and closes it, the server's side is closed too.
// - Orphan: the statement never reaches the server, the program's side is closed and the
//   server's side is kept open, silent: a session whose client vanished.
// - Delay: the answer is passed on after a delay.
//
// Each fault happens once. Cancel requests are relayed like any other connection.
class FaultyRelay {
public:
    enum class Fault { CutBefore, AnswerLost, Hold, Orphan, Delay };

    // serverSocket: the Unix socket file of the server.
    explicit FaultyRelay(const QString& serverSocket);
    ~FaultyRelay();
    FaultyRelay(const FaultyRelay&) = delete;
    FaultyRelay& operator=(const FaultyRelay&) = delete;

    // For a profile: the loopback address and the relay's port.
    static QString host() { return QStringLiteral("127.0.0.1"); }
    int port() const;

    // The text of every statement the program sent through the relay, in order.
    QStringList statements() const;
    // The fault at the statement of that number, counting from 1 over statements().
    void arm(Fault fault, int statement,
             std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    bool faultHappened() const;
    // While set, a new connection is closed at once: the server cannot be reached.
    void setRefusing(bool refusing);
    // Closes the server sides kept open (Orphan) and the links whose answer is held (Hold).
    void releaseHeld();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace testsupport
