#pragma once

#include <QStringList>

namespace common {
class MessageBoxes;
}
namespace data {
class Connection;
class RecordBuffer;
} // namespace data
namespace ui {
class Form;
}

namespace app {

// What a scenario drives: the program, started as the launcher would start it.
class ScenarioTarget {
public:
    virtual ~ScenarioTarget() = default;

    // Start-up with these launch arguments (none at all for a bare `launch`). Every box of the
    // start-up goes to `boxes`.
    virtual void launch(const QStringList& arguments, common::MessageBoxes& boxes) = 0;
    // The window; nullptr before launch, or when start-up ended before the window existed.
    virtual ui::Form* form() = 0;
    // The buffer that `expect column` reads; nullptr while there is none.
    virtual data::RecordBuffer* notificationBuffer() = 0;
    // The database that `expect sql` queries; nullptr while not connected.
    virtual data::Connection* connection() = 0;
    // The program has asked to end (start-up failure, the launch check, or the window).
    virtual bool hasTerminated() const = 0;
};

} // namespace app
