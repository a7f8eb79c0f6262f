#pragma once

#include <chrono>

namespace data {

// The window's side of a statement that waits for the database: it keeps the window alive,
// shows that the program is working and lets the user cancel. Called on the thread that runs
// the statement, which the watcher must not use for another statement meanwhile.
class WaitWatcher {
public:
    virtual ~WaitWatcher() = default;
    // About every TickMilliseconds while the answer has not come; elapsed since the statement
    // was sent. True once the user has asked to cancel.
    virtual bool waiting(std::chrono::milliseconds elapsed) = 0;
    // The wait is over, answered or not.
    virtual void answered() = 0;

    static constexpr int TickMilliseconds = 50;
};

} // namespace data
