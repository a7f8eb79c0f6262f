#pragma once

#include "data/WaitBounds.h"

#include <chrono>

namespace data {

// How long a cancelled statement may still take to answer before its link is closed.
constexpr std::chrono::milliseconds cancelGrace{2000};

// The longest an action's transaction may sit idle on the server: longer than the program ever
// waits for one answer, so that only the session of a vanished window reaches it.
inline std::chrono::milliseconds idleInTransaction(const WaitBounds& bounds) {
    return bounds.answer() + cancelGrace;
}

} // namespace data
