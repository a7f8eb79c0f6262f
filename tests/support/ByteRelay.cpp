#include "ByteRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

} // namespace

ByteRelay::ByteRelay(int serverPort) : serverPort_(serverPort) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener_, 4) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        pipe(wake_) != 0) {
        throw std::runtime_error("the relay cannot listen");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
}

ByteRelay::~ByteRelay() {
    stopping_ = true;
    const char byte = 0;
    [[maybe_unused]] const auto written = write(wake_[1], &byte, 1);
    thread_.join();
    close(listener_);
    close(wake_[0]);
    close(wake_[1]);
}

QList<QByteArray> ByteRelay::clientStreams() const {
    const std::lock_guard lock(mutex_);
    return streams_;
}

void ByteRelay::run() {
    while (!stopping_) {
        pollfd waiting[] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (poll(waiting, 2, -1) <= 0 || (waiting[1].revents & POLLIN) != 0) {
            continue;
        }
        const int client = accept(listener_, nullptr, nullptr);
        if (client >= 0) {
            relay(client);
            close(client);
        }
    }
}

void ByteRelay::relay(int client) {
    qsizetype stream = 0;
    {
        const std::lock_guard lock(mutex_);
        streams_.append(QByteArray());
        stream = streams_.size() - 1;
    }
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(serverPort_);
    if (server < 0 ||
        connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (server >= 0) {
            close(server);
        }
        return;
    }
    char buffer[16384];
    while (!stopping_) {
        pollfd waiting[] = {{client, POLLIN, 0}, {server, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (poll(waiting, 3, -1) <= 0 || (waiting[2].revents & POLLIN) != 0) {
            break;
        }
        const bool fromClient = waiting[0].revents != 0;
        const int from = fromClient ? client : server;
        const int to = fromClient ? server : client;
        const ssize_t count = read(from, buffer, sizeof buffer);
        if (count <= 0) {
            break;
        }
        if (fromClient) {
            const std::lock_guard lock(mutex_);
            streams_[stream].append(buffer, count);
        }
        if (write(to, buffer, static_cast<size_t>(count)) != count) {
            break;
        }
    }
    close(server);
}

} // namespace testsupport
