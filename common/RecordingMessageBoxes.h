#pragma once

#include "common/MessageBoxes.h"

#include <QList>
#include <QQueue>
#include <optional>
#include <stdexcept>

namespace common {

// A confirmation was shown while no answer was queued for it.
class UnansweredConfirmation : public std::runtime_error {
public:
    explicit UnansweredConfirmation(const QString& text);
};

// Message boxes without a display: every box shown is recorded in order, and each confirmation
// takes the oldest queued answer.
class RecordingMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        Kind kind;
        QString text;
        // The answer given to a confirmation; empty for the other kinds and for a confirmation
        // that found no queued answer.
        std::optional<bool> answer;
    };

    void queueAnswer(bool answer);
    const QList<Shown>& shown() const;
    void clearShown();

protected:
    // An unanswered confirmation is recorded before UnansweredConfirmation is thrown, so that a
    // report can still name it.
    bool show(Kind kind, const QString& text) override;

private:
    QQueue<bool> answers_;
    QList<Shown> shown_;
};

} // namespace common
