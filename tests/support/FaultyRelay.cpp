#include "FaultyRelay.h"

#include <QByteArray>
#include <arpa/inet.h>
#include <cstdio>
#include <list>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

// The codes of the untyped requests a client may send before its startup message.
constexpr quint32 sslRequest = 80877103;
constexpr quint32 gssRequest = 80877104;

quint32 bigEndian(const QByteArray& bytes, int at) {
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        value = (value << 8) | quint8(bytes[at + i]);
    }
    return value;
}

void sendAll(int socket, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (socket >= 0 && sent < bytes.size()) {
        const ssize_t n =
            ::send(socket, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += n;
    }
}

void closeSocket(int& socket) {
    if (socket >= 0) {
        ::close(socket);
        socket = -1;
    }
}

// What happens to the server's answers on a link.
enum class Answers { Pass, DropThenCut, Withhold, Delay };

struct Link {
    int client = -1;
    int server = -1;
    QByteArray fromClient;
    QByteArray fromServer;
    bool started = false;   // the client is past its untyped requests
    int untypedReplies = 0; // one-byte answers to those requests still to come
    Answers answers = Answers::Pass;
    QByteArray delayed;
    std::optional<Clock::time_point> releaseAt;
    std::chrono::milliseconds delay{0};

    void cut() {
        closeSocket(client);
        closeSocket(server);
    }
};

int connectToServer(const QString& path) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = path.toLocal8Bit();
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", bytes.constData());
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

} // namespace

struct FaultyRelay::State {
    QString serverSocket;
    int listener = -1;
    int wake[2] = {-1, -1};
    int port = 0;
    std::thread thread;

    mutable std::mutex mutex;
    bool stopping = false;
    bool refusing = false;
    bool releasing = false;
    QStringList statements;
    std::optional<Fault> fault;
    int faultAt = 0;
    std::chrono::milliseconds delay{0};
    bool happened = false;
    std::list<Link> links;

    void run();
    void accept();
    void readClient(Link& link);
    void readServer(Link& link);
    // False when the link was cut.
    bool clientMessage(Link& link, const QByteArray& message);
    bool serverMessage(Link& link, const QByteArray& message);
    void flushDelayed(Link& link);
};

FaultyRelay::FaultyRelay(const QString& serverSocket) : state_(std::make_unique<State>()) {
    state_->serverSocket = serverSocket;
    state_->listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(state_->listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(state_->listener, 16) != 0 ||
        ::getsockname(state_->listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe(state_->wake) != 0) {
        throw std::runtime_error("the relay cannot listen on the loopback");
    }
    state_->port = ntohs(address.sin_port);
    state_->thread = std::thread([state = state_.get()] { state->run(); });
}

FaultyRelay::~FaultyRelay() {
    {
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(state_->wake[1], &byte, 1);
    state_->thread.join();
    for (Link& link : state_->links) {
        link.cut();
    }
    closeSocket(state_->listener);
    closeSocket(state_->wake[0]);
    closeSocket(state_->wake[1]);
}

int FaultyRelay::port() const {
    return state_->port;
}

QStringList FaultyRelay::statements() const {
    const std::lock_guard lock(state_->mutex);
    return state_->statements;
}

void FaultyRelay::arm(Fault fault, int statement, std::chrono::milliseconds delay) {
    const std::lock_guard lock(state_->mutex);
    state_->fault = fault;
    state_->faultAt = statement;
    state_->delay = delay;
    state_->happened = false;
}

bool FaultyRelay::faultHappened() const {
    const std::lock_guard lock(state_->mutex);
    return state_->happened;
}

void FaultyRelay::setRefusing(bool refusing) {
    const std::lock_guard lock(state_->mutex);
    state_->refusing = refusing;
}

void FaultyRelay::releaseHeld() {
    const std::lock_guard lock(state_->mutex);
    state_->releasing = true;
}

void FaultyRelay::State::run() {
    for (;;) {
        std::vector<pollfd> watched{{listener, POLLIN, 0}, {wake[0], POLLIN, 0}};
        {
            const std::lock_guard lock(mutex);
            if (stopping) {
                return;
            }
            for (const Link& link : links) {
                watched.push_back({link.client, POLLIN, 0});
                watched.push_back({link.server, POLLIN, 0});
            }
        }
        ::poll(watched.data(), watched.size(), 20);
        const std::lock_guard lock(mutex);
        if (stopping) {
            return;
        }
        if ((watched[0].revents & POLLIN) != 0) {
            accept();
        }
        std::size_t at = 2;
        for (Link& link : links) {
            if (at + 1 >= watched.size()) {
                break;
            }
            if (link.client >= 0 && watched[at].fd == link.client && watched[at].revents != 0) {
                readClient(link);
            }
            if (link.server >= 0 && watched[at + 1].fd == link.server &&
                watched[at + 1].revents != 0) {
                readServer(link);
            }
            at += 2;
        }
        for (Link& link : links) {
            if (releasing && (link.client < 0 || link.answers == Answers::Withhold)) {
                link.cut();
            }
            flushDelayed(link);
        }
        releasing = false;
        links.remove_if([](const Link& link) { return link.client < 0 && link.server < 0; });
    }
}

void FaultyRelay::State::accept() {
    const int client = ::accept(listener, nullptr, nullptr);
    if (client < 0) {
        return;
    }
    const int server = refusing ? -1 : connectToServer(serverSocket);
    if (server < 0) {
        ::close(client);
        return;
    }
    Link link;
    link.client = client;
    link.server = server;
    links.push_back(std::move(link));
}

void FaultyRelay::State::readClient(Link& link) {
    char buffer[65536];
    const ssize_t n = ::recv(link.client, buffer, sizeof buffer, 0);
    if (n <= 0) {
        // The program closed its side: the server's session ends with it.
        link.cut();
        return;
    }
    link.fromClient.append(buffer, n);
    for (;;) {
        const QByteArray& bytes = link.fromClient;
        qsizetype size = 0;
        if (!link.started) {
            if (bytes.size() < 8) {
                return;
            }
            size = bigEndian(bytes, 0);
        } else {
            if (bytes.size() < 5) {
                return;
            }
            size = 1 + qsizetype(bigEndian(bytes, 1));
        }
        if (bytes.size() < size) {
            return;
        }
        const QByteArray message = bytes.left(size);
        link.fromClient.remove(0, size);
        if (!clientMessage(link, message)) {
            return;
        }
    }
}

bool FaultyRelay::State::clientMessage(Link& link, const QByteArray& message) {
    if (!link.started) {
        const quint32 code = bigEndian(message, 4);
        if (code == sslRequest || code == gssRequest) {
            ++link.untypedReplies;
        } else {
            link.started = true;
        }
        sendAll(link.server, message);
        return true;
    }
    const char type = message[0];
    if (type != 'P' && type != 'Q') {
        sendAll(link.server, message);
        return true;
    }
    // Parse: type, length, statement name, text; Query: type, length, text.
    const int textAt = type == 'P' ? message.indexOf('\0', 5) + 1 : 5;
    statements.append(QString::fromUtf8(message.constData() + textAt));
    if (!fault || happened || statements.size() != faultAt) {
        sendAll(link.server, message);
        return true;
    }
    happened = true;
    switch (*fault) {
    case Fault::CutBefore:
        link.cut();
        return false;
    case Fault::Orphan:
        closeSocket(link.client);
        return false;
    case Fault::AnswerLost:
        link.answers = Answers::DropThenCut;
        break;
    case Fault::Hold:
        link.answers = Answers::Withhold;
        break;
    case Fault::Delay:
        link.answers = Answers::Delay;
        link.delay = delay;
        break;
    }
    sendAll(link.server, message);
    return true;
}

void FaultyRelay::State::readServer(Link& link) {
    char buffer[65536];
    const ssize_t n = ::recv(link.server, buffer, sizeof buffer, 0);
    if (n <= 0) {
        link.cut();
        return;
    }
    link.fromServer.append(buffer, n);
    for (;;) {
        QByteArray& bytes = link.fromServer;
        if (link.untypedReplies > 0) {
            if (bytes.isEmpty()) {
                return;
            }
            --link.untypedReplies;
            const QByteArray reply = bytes.left(1);
            bytes.remove(0, 1);
            sendAll(link.client, reply);
            continue;
        }
        if (bytes.size() < 5) {
            return;
        }
        const qsizetype size = 1 + qsizetype(bigEndian(bytes, 1));
        if (bytes.size() < size) {
            return;
        }
        const QByteArray message = bytes.left(size);
        bytes.remove(0, size);
        if (!serverMessage(link, message)) {
            return;
        }
    }
}

bool FaultyRelay::State::serverMessage(Link& link, const QByteArray& message) {
    const bool ready = message[0] == 'Z';
    switch (link.answers) {
    case Answers::Pass:
        if (link.delayed.isEmpty()) {
            sendAll(link.client, message);
        } else {
            link.delayed.append(message);
        }
        return true;
    case Answers::DropThenCut:
        if (ready) {
            link.cut();
            return false;
        }
        return true;
    case Answers::Withhold:
        return true;
    case Answers::Delay:
        link.delayed.append(message);
        if (ready) {
            link.releaseAt = Clock::now() + link.delay;
            link.answers = Answers::Pass;
        }
        return true;
    }
    return true;
}

void FaultyRelay::State::flushDelayed(Link& link) {
    if (link.releaseAt && Clock::now() >= *link.releaseAt) {
        sendAll(link.client, link.delayed);
        link.delayed.clear();
        link.releaseAt.reset();
    }
}

} // namespace testsupport
