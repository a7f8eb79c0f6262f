#include "common/RecordingMessageBoxes.h"

namespace common {

UnansweredConfirmation::UnansweredConfirmation(const QString& text)
    : std::runtime_error(("confirmation without a queued answer: " + text).toStdString()) {}

void RecordingMessageBoxes::queueAnswer(bool answer) {
    answers_.enqueue(answer);
}

const QList<RecordingMessageBoxes::Shown>& RecordingMessageBoxes::shown() const {
    return shown_;
}

void RecordingMessageBoxes::clearShown() {
    shown_.clear();
}

bool RecordingMessageBoxes::show(Kind kind, const QString& text) {
    if (kind != Kind::Confirmacao) {
        shown_.append({kind, text, std::nullopt});
        return false;
    }
    if (answers_.isEmpty()) {
        shown_.append({kind, text, std::nullopt});
        throw UnansweredConfirmation(text);
    }
    const bool answer = answers_.dequeue();
    shown_.append({kind, text, answer});
    return answer;
}

} // namespace common
