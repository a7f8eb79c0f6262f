#include "CaseNames.h"
#include "data/ConnectionTrust.h"

#include <gtest/gtest.h>

namespace {

using data::TrustFailure;

struct ReasonCase {
    std::string what;
    const char* reason; // as libpq words it
    TrustFailure failure;
};

class TrustFailureOfReason : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(TrustFailureOfReason, IsRecognised) {
    EXPECT_EQ(data::trustFailure(QString::fromUtf8(GetParam().reason)), GetParam().failure);
}

INSTANTIATE_TEST_SUITE_P(
    LibpqReasons, TrustFailureOfReason,
    ::testing::Values(
        ReasonCase{"certificate for another name",
                   "connection to server at \"localhost\" (127.0.0.1), port 26432 failed: server "
                   "certificate for \"elsewhere.invalid\" does not match host name \"localhost\"",
                   TrustFailure::Certificate},
        ReasonCase{"self-signed certificate",
                   "connection to server at \"localhost\" (127.0.0.1), port 42561 failed: SSL "
                   "error: certificate verify failed",
                   TrustFailure::Certificate},
        ReasonCase{"missing root certificate",
                   "connection to server at \"localhost\" (127.0.0.1), port 40289 failed: root "
                   "certificate file \"nofile.crt\" does not exist Either provide the file or "
                   "change sslmode to disable server certificate verification.",
                   TrustFailure::Certificate},
        ReasonCase{"server without TLS",
                   "connection to server at \"localhost\" (127.0.0.1), port 51592 failed: server "
                   "does not support SSL, but SSL was required",
                   TrustFailure::NoTls},
        ReasonCase{"password asked in clear",
                   "connection to server at \"localhost\" (127.0.0.1), port 40289 failed: channel "
                   "binding required but not supported by server's authentication request",
                   TrustFailure::ChannelBinding},
        ReasonCase{"channel binding without TLS",
                   "connection to server at \"localhost\" (127.0.0.1), port 51592 failed: channel "
                   "binding required, but SSL not in use",
                   TrustFailure::ChannelBinding},
        ReasonCase{"handshake failure",
                   "connection to server at \"db\" (10.0.0.5), port 5432 failed: SSL error: "
                   "unsupported protocol",
                   TrustFailure::Tls},
        ReasonCase{"server down",
                   "connection to server at \"localhost\" (127.0.0.1), port 1 failed: Connection "
                   "refused Is the server running on that host and accepting TCP/IP connections?",
                   TrustFailure::None},
        ReasonCase{"unknown host",
                   "could not translate host name \"db.invalid\" to address: Name or service not "
                   "known",
                   TrustFailure::None},
        ReasonCase{"wrong password",
                   "connection to server at \"localhost\" (127.0.0.1), port 40289 failed: FATAL: "
                   "password authentication failed for user \"korva_tls\"",
                   TrustFailure::None},
        ReasonCase{"no such database",
                   "connection to server on socket \"/tmp/x/.s.PGSQL.5445\" failed: FATAL: "
                   "database \"no_such_database\" does not exist",
                   TrustFailure::None}),
    testnames::ByWhat());

} // namespace
