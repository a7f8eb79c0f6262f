#include "CaseNames.h"
#include "TrustTestSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using common::RecordingMessageBoxes;
using namespace trusttest;

const QString certificateWarning =
    "Conexão recusada: o certificado do servidor de banco de dados %1 não foi verificado. Confira "
    "o nome do servidor e o certificado raiz (SSLRootCert) no KorvaNet.ini.";
const QString noTlsWarning = "Conexão recusada: o servidor de banco de dados %1 não ofereceu a "
                             "conexão segura (TLS) exigida pelo KorvaNet.ini (SSLMode).";
const QString channelBindingWarning =
    "Conexão recusada: o servidor de banco de dados %1 não comprovou sua identidade pela "
    "vinculação de canal exigida pelo KorvaNet.ini (ChannelBinding).";

// A port on 127.0.0.1 where nothing listens while the object lives: a server that is down.
class ClosedPort {
public:
    ClosedPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length), 0);
        port_ = ntohs(address.sin_port);
    }
    ~ClosedPort() { close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

struct TrustCase {
    std::string what;
    QString server;   // the server of the TLS fixture that the profile names
    QStringList keys; // the profile's trust keys
    QString login = QStringLiteral("korva_tls");
    QString warning = {}; // empty: connected; else the box's first line, %1 the server refused
    QString hosts = QStringLiteral("localhost");
    bool behindADownServer = false; // the profile lists a server that is down first
    QString refusedHost = QStringLiteral("localhost");
};

class ATrustProfile : public ::testing::TestWithParam<TrustCase> {};

// Connected: over TLS (the server's own view of the program's connection), as the login named.
// Refused: the box names the server and what failed, with libpq's reason on a second line.
TEST_P(ATrustProfile, ConnectsOverTlsOrIsRefusedSayingWhy) {
    const TrustCase& c = GetParam();
    const int port = TlsServers::port(c.server);
    ClosedPort down;
    const QString ports = c.behindADownServer ? QStringLiteral("%1,%2").arg(down.port()).arg(port)
                                              : QString::number(port);
    const TrustProfile profile(c.hosts, ports, "korva_tls", c.login, c.keys);
    if (c.keys.contains("SSLRootCert=raiz.crt")) {
        ASSERT_TRUE(QFile::copy(TlsServers::caFile(), QDir(profile.folder()).filePath("raiz.crt")));
    }
    RecordingMessageBoxes boxes;

    const auto module = profile.start(boxes);

    if (c.warning.isEmpty()) {
        ASSERT_NE(module, nullptr)
            << (boxes.shown().isEmpty() ? std::string() : boxes.shown()[0].text.toStdString());
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_EQ(module->SQLCnctnKorvaNet()
                      .exec("select ssl::text || ' ' || current_user from pg_stat_ssl"
                            " where pid = pg_backend_pid()")
                      .text(0, 0),
                  "true " + c.login);
        return;
    }
    EXPECT_EQ(module, nullptr);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].kind, common::MessageBoxes::Kind::Atencao);
    const QStringList lines = boxes.shown()[0].text.split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0],
              c.warning.arg(QStringLiteral("%1 (porta %2)").arg(c.refusedHost).arg(port)));
    EXPECT_FALSE(lines[1].contains(passwordOf(c.login))) << lines[1].toStdString();
}

QStringList withChannelBinding(QStringList keys) {
    keys.append(QStringLiteral("ChannelBinding=require"));
    return keys;
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, ATrustProfile,
    ::testing::Values(
        TrustCase{"no trust keys: TLS without verification, as before", "verified", {}},
        TrustCase{"no trust keys reach a certificate for another name, as before", "wrongname", {}},
        TrustCase{"verify-full with the installation's root certificate", "verified", verifyFull()},
        TrustCase{"verify-full and channel binding required", "verified",
                  withChannelBinding(verifyFull())},
        TrustCase{"a relative root certificate lies beside the profile",
                  "verified",
                  {"SSLMode=verify-full", "SSLRootCert=raiz.crt"}},
        TrustCase{"a certificate for another name", "wrongname", verifyFull(), "korva_tls",
                  certificateWarning},
        TrustCase{"a self-signed certificate", "selfsigned", verifyFull(), "korva_tls",
                  certificateWarning},
        TrustCase{"verify-ca and a self-signed certificate",
                  "selfsigned",
                  {"SSLMode=verify-ca", "SSLRootCert=" + TlsServers::caFile()},
                  "korva_tls",
                  certificateWarning},
        TrustCase{"a root certificate file that is not there",
                  "verified",
                  {"SSLMode=verify-full", "SSLRootCert=/nenhum/raiz.crt"},
                  "korva_tls",
                  certificateWarning},
        TrustCase{"verify-full and a server without TLS", "plain", verifyFull(), "korva_tls",
                  noTlsWarning},
        TrustCase{"require and a server without TLS",
                  "plain",
                  {"SSLMode=require"},
                  "korva_tls",
                  noTlsWarning},
        TrustCase{"channel binding required and a password asked for in clear over verified TLS",
                  "verified", withChannelBinding(verifyFull()), "korva_clear",
                  channelBindingWarning},
        TrustCase{"channel binding required and a server without TLS",
                  "plain",
                  {"ChannelBinding=require"},
                  "korva_clear",
                  channelBindingWarning},
        TrustCase{"a host list verifies each server under its own name", "verified", verifyFull(),
                  "korva_tls", certificateWarning, "localhost,127.0.0.1", true, "127.0.0.1"},
        TrustCase{"a host list reaches its second server verified under its own name", "verified",
                  verifyFull(), "korva_tls", QString(), "127.0.0.1,localhost", true}),
    testnames::ByWhat());

} // namespace
