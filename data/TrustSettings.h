#pragma once

#include <QString>
#include <QStringList>

namespace data {

// How the connection makes the server prove who it is, as libpq takes it. An empty setting is
// not sent: libpq's default (and its environment) applies, as before these settings existed.
struct TrustSettings {
    QString sslMode;        // libpq's sslmode: disable ... verify-full
    QString sslRootCert;    // the root certificate(s) the server's certificate must chain to
    QString channelBinding; // disable, prefer or require

    // libpq's values, in its order.
    static const QStringList& sslModes();
    static const QStringList& channelBindings();
};

} // namespace data
