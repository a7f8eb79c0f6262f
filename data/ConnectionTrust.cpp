#include "data/ConnectionTrust.h"

namespace data {

const QStringList& TrustSettings::sslModes() {
    static const QStringList modes = {"disable", "allow",     "prefer",
                                      "require", "verify-ca", "verify-full"};
    return modes;
}

const QStringList& TrustSettings::channelBindings() {
    static const QStringList bindings = {"disable", "prefer", "require"};
    return bindings;
}

TrustFailure trustFailure(const QString& libpqReason) {
    // The first match wins: a reason may mention SSL in passing.
    static const std::pair<const char*, TrustFailure> phrases[] = {
        {"channel binding", TrustFailure::ChannelBinding},
        {"server does not support SSL", TrustFailure::NoTls},
        {"server certificate", TrustFailure::Certificate},
        {"certificate verify failed", TrustFailure::Certificate},
        {"root certificate file", TrustFailure::Certificate},
        {"SSL certificate's", TrustFailure::Certificate},
        {"SSL error", TrustFailure::Tls},
        {"SSL SYSCALL error", TrustFailure::Tls},
    };
    for (const auto& [phrase, failure] : phrases) {
        if (libpqReason.contains(QLatin1String(phrase))) {
            return failure;
        }
    }
    return TrustFailure::None;
}

QList<std::pair<const char*, QByteArray>> trustKeywords(const TrustSettings& trust) {
    QList<std::pair<const char*, QByteArray>> keywords;
    const std::pair<const char*, const QString*> settings[] = {
        {"sslmode", &trust.sslMode},
        {"sslrootcert", &trust.sslRootCert},
        {"channel_binding", &trust.channelBinding},
    };
    for (const auto& [keyword, value] : settings) {
        if (!value->isEmpty()) {
            keywords.append({keyword, value->toUtf8()});
        }
    }
    return keywords;
}

ConnectFailure::ConnectFailure(const QString& message, ServerAddress server, TrustFailure trust)
    : DatabaseError(message), server_(std::move(server)), trust_(trust) {}

} // namespace data
