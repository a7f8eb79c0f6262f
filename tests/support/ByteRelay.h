#pragma once

#include <QByteArray>
#include <QList>
#include <atomic>
#include <mutex>
#include <thread>

namespace testsupport {

// A TCP relay on 127.0.0.1, on a port the system chooses, to a server on 127.0.0.1: it passes
// every byte both ways, one connection after the other, and keeps what each client sent. A test
// connects through it to see what left the program, and when.
class ByteRelay {
public:
    explicit ByteRelay(int serverPort);
    ~ByteRelay();
    ByteRelay(const ByteRelay&) = delete;
    ByteRelay& operator=(const ByteRelay&) = delete;

    int port() const { return port_; }
    // What each client sent, one entry per connection, in their order.
    QList<QByteArray> clientStreams() const;

private:
    void run();
    void relay(int client);

    int serverPort_;
    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    QList<QByteArray> streams_;
    std::thread thread_;
};

} // namespace testsupport
