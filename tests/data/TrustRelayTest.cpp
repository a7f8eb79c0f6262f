#include "ByteRelay.h"
#include "CaseNames.h"
#include "TrustTestSupport.h"

#include <QtEndian>

namespace {

using common::RecordingMessageBoxes;
using namespace trusttest;

// The client's request for TLS, the first thing it sends when it may use TLS.
const QByteArray tlsRequest = QByteArray::fromHex("0000000804d2162f");

// What a client sent on one connection, read the way the server reads it.
struct ClientStream {
    bool askedForTls = false;
    QList<char> tlsRecordTypes; // 22 handshake, 21 alert, 20 change cipher spec, 23 data
    bool startup = false;       // the start-up message (login and database, in clear)
    QList<char> messageTypes;   // the messages after it ('p' a password, 'Q' a query...)
    bool complete = true;       // nothing left over that is not a whole record or message

    static ClientStream read(const QByteArray& bytes) {
        ClientStream stream;
        qsizetype at = 0;
        if (bytes.startsWith(tlsRequest)) {
            stream.askedForTls = true;
            at = tlsRequest.size();
        }
        const auto remaining = [&] { return bytes.size() - at; };
        if (remaining() > 0 && bytes[at] == 22) {
            while (remaining() >= 5) {
                const qsizetype length = qFromBigEndian<quint16>(bytes.constData() + at + 3);
                stream.tlsRecordTypes.append(bytes[at]);
                at += 5 + length;
            }
        } else if (remaining() >= 4) {
            at += qFromBigEndian<qint32>(bytes.constData() + at);
            stream.startup = true;
            while (remaining() >= 5) {
                stream.messageTypes.append(bytes[at]);
                at += 1 + qFromBigEndian<qint32>(bytes.constData() + at + 1);
            }
        }
        stream.complete = remaining() == 0;
        return stream;
    }
};

enum class Sent {
    HandshakeOnly,         // the TLS handshake and its alerts, and no data record after it
    SessionAfterHandshake, // data records follow the handshake
    TlsRequestOnly,        // the request for TLS, and nothing else
    NoPassword,            // at most the start-up message: no password in any form
    PasswordInClear,       // the password, readable on the wire
};

struct RelayCase {
    std::string what;
    QString server;
    QStringList keys;
    QString login;
    Sent sent;
};

class WhatLeavesTheProgram : public ::testing::TestWithParam<RelayCase> {};

// The program connects through a relay that keeps every byte it sends: before the server has
// proved who it is, nothing of the session leaves it, the password least of all. The cases that
// connect show that the relay would see it.
TEST_P(WhatLeavesTheProgram, BeforeTheServerIsTrusted) {
    const RelayCase& c = GetParam();
    testsupport::ByteRelay relay(TlsServers::port(c.server));
    const TrustProfile profile("localhost", QString::number(relay.port()), "korva_tls", c.login,
                               c.keys);
    RecordingMessageBoxes boxes;
    const bool connects = c.sent == Sent::SessionAfterHandshake || c.sent == Sent::PasswordInClear;

    EXPECT_EQ(profile.start(boxes) != nullptr, connects);

    const QList<QByteArray> streams = relay.clientStreams();
    ASSERT_FALSE(streams.isEmpty());
    bool sessionData = false;
    bool passwordSeen = false;
    for (const QByteArray& bytes : streams) {
        const ClientStream stream = ClientStream::read(bytes);
        EXPECT_TRUE(stream.complete) << bytes.toHex().toStdString();
        sessionData = sessionData || stream.tlsRecordTypes.contains(23);
        passwordSeen = passwordSeen || stream.messageTypes.contains('p') ||
                       bytes.contains(passwordOf(c.login).toUtf8());
        switch (c.sent) {
        case Sent::HandshakeOnly:
            EXPECT_TRUE(stream.askedForTls);
            ASSERT_FALSE(stream.tlsRecordTypes.isEmpty());
            // The name is checked once the handshake is done: the client may finish it
            // (change cipher spec), but sends no data.
            for (const char type : stream.tlsRecordTypes) {
                EXPECT_TRUE(type == 22 || type == 21 || type == 20) << int(type);
            }
            break;
        case Sent::TlsRequestOnly:
            EXPECT_EQ(bytes, tlsRequest);
            break;
        case Sent::NoPassword:
            EXPECT_TRUE(stream.messageTypes.isEmpty()) << bytes.toHex().toStdString();
            break;
        case Sent::SessionAfterHandshake:
        case Sent::PasswordInClear:
            break;
        }
    }
    EXPECT_EQ(sessionData, c.sent == Sent::SessionAfterHandshake);
    EXPECT_EQ(passwordSeen, c.sent == Sent::PasswordInClear);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, WhatLeavesTheProgram,
    ::testing::Values(RelayCase{"a certificate for another name", "wrongname", verifyFull(),
                                "korva_tls", Sent::HandshakeOnly},
                      RelayCase{"a self-signed certificate", "selfsigned", verifyFull(),
                                "korva_tls", Sent::HandshakeOnly},
                      RelayCase{"no trust keys and the same certificate",
                                "wrongname",
                                {},
                                "korva_tls",
                                Sent::SessionAfterHandshake},
                      RelayCase{"TLS required and a server without it", "plain", verifyFull(),
                                "korva_tls", Sent::TlsRequestOnly},
                      RelayCase{"channel binding required and a password asked for in clear",
                                "plain",
                                {"ChannelBinding=require"},
                                "korva_clear",
                                Sent::NoPassword},
                      RelayCase{"no trust keys and a password asked for in clear",
                                "plain",
                                {},
                                "korva_clear",
                                Sent::PasswordInClear}),
    testnames::ByWhat());

} // namespace
