#pragma once

#include <chrono>

namespace data {

class IniFile;

// How long the program waits for the database before it gives up, keys of section CONEXAO in
// seconds (db/README.md). A missing key, or one that is not a whole number of at least 1 second,
// takes its default: no wait is ever without end.
struct WaitBounds {
    // The wait of a user action for a row or key that another session holds (lock_timeout).
    std::chrono::seconds lock{10};
    // Each statement of a user action, on the server (statement_timeout).
    std::chrono::seconds statement{30};
    // A link that carries nothing for this long is taken for dead (TCP keepalives and
    // tcp_user_timeout); an answer that has not come within the statement bound and this one
    // is not waited for any longer.
    std::chrono::seconds network{30};

    // The longest the program waits for the answer to one statement. An action's transaction
    // may sit idle on the server a little longer only (data/CancelGrace.h), so that the session
    // of a vanished window lets its locks go.
    std::chrono::milliseconds answer() const { return statement + network; }

    static WaitBounds read(const IniFile& file);
};

} // namespace data
