#pragma once

#include "data/Connection.h"
#include "data/TrustSettings.h"

#include <QByteArray>
#include <QList>
#include <utility>

namespace data {

// Why a server that was reached was not trusted. libpq refuses such a server before it sends the
// password or anything else of the session; the kinds below tell the user what failed.
enum class TrustFailure {
    None,           // not a failure of trust: the server was not reached, or refused the login
    Certificate,    // its certificate did not verify, or was made for another name
    NoTls,          // TLS was required and the server offered none
    ChannelBinding, // channel binding was required and the server's authentication had none
    Tls,            // the TLS handshake itself failed
};

// The kind of failure libpq's own reason describes. libpq gives no code for these: its
// messages are recognised by their text (libpq has no Portuguese catalogue, so the module's
// users read them in English).
TrustFailure trustFailure(const QString& libpqReason);

// The keyword/value pairs of the settings given, as libpq names them.
QList<std::pair<const char*, QByteArray>> trustKeywords(const TrustSettings& trust);

// The server a connection attempt ended on, as the profile names it.
struct ServerAddress {
    QString host; // a name, an address or a socket folder
    QString port;
};

// A connection that could not be opened: libpq's reason, the last server tried, and whether that
// server was refused for want of trust.
class ConnectFailure : public DatabaseError {
public:
    ConnectFailure(const QString& message, ServerAddress server, TrustFailure trust);
    const ServerAddress& server() const { return server_; }
    TrustFailure trust() const { return trust_; }

private:
    ServerAddress server_;
    TrustFailure trust_;
};

} // namespace data
