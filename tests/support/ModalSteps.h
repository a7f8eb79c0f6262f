#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace testsupport {

// Once a modal window of the kind is up (a message box, the print preview), runs the step with
// it. A modal window runs its own event loop, so the step is polled from there.
template <class Modal> void whenModalOpens(std::function<void(Modal&)> step) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, step = std::move(step)] {
        auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
        if (modal == nullptr) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        step(*modal);
    });
    poll->start(10);
}

} // namespace testsupport
