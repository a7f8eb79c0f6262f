#pragma once

#include <QString>
#include <exception>

namespace data {

// The reason a failure box gives on its second line: words a user can act on where the fault is
// known (another user changed the row or stored the key, no space, read-only database, lost
// connection), the server's own message otherwise. A fault of the program (anything but a
// DatabaseError) is named as such, never by its own text. Never the password: no error text
// holds it.
QString userReason(const std::exception& error);

// The box text: the action's failure line, then the reason on a second line. Both also go to
// standard error, with the server's full message, for whoever looks after the installation.
QString failureText(const QString& failure, const std::exception& error);

} // namespace data
