#pragma once

#include "data/WaitWatcher.h"

#include <QObject>
#include <QPointer>

namespace data {
class Connection;
}

namespace ui {

class Form;

// The form's side of a statement that waits for the database, for as long as it lives: the
// form takes no input meanwhile; a wait that has lasted about a second shows that the program
// is working, and the user may cancel it. The view keeps its window painted on ticking and
// renders working (gui/WaitPanel.h); without a view nothing shows and nothing is cancelled.
class WaitIndicator : public QObject, public data::WaitWatcher {
    Q_OBJECT
public:
    explicit WaitIndicator(Form& form);
    ~WaitIndicator() override;
    WaitIndicator(const WaitIndicator&) = delete;
    WaitIndicator& operator=(const WaitIndicator&) = delete;

    static constexpr int WorkingAfterMilliseconds = 1000;

    // Watches every statement of the connection from now on, until the indicator goes.
    void watch(data::Connection& connection);

    bool isWorking() const { return working_; }
    // The user asks to end the statement that waits: it fails as cancelled.
    void cancel();

    bool waiting(std::chrono::milliseconds elapsed) override;
    void answered() override;

signals:
    // While a statement waits, about every data::WaitWatcher::TickMilliseconds.
    void ticking();
    // The program shows that it is working (true), or no longer (false).
    void workingChanged(bool working);

private:
    QPointer<Form> form_;
    data::Connection* connection_ = nullptr;
    bool working_ = false;
    bool cancelRequested_ = false;
};

} // namespace ui
