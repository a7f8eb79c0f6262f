#include "ui/WaitIndicator.h"

#include "data/Connection.h"
#include "ui/Form.h"

namespace ui {

WaitIndicator::WaitIndicator(Form& form) : form_(&form) {}

WaitIndicator::~WaitIndicator() {
    if (connection_ != nullptr) {
        connection_->setWaitWatcher(nullptr);
    }
}

void WaitIndicator::watch(data::Connection& connection) {
    connection_ = &connection;
    connection_->setWaitWatcher(this);
}

void WaitIndicator::cancel() {
    if (form_ != nullptr && form_->waiting_) {
        cancelRequested_ = true;
    }
}

bool WaitIndicator::waiting(std::chrono::milliseconds elapsed) {
    if (form_ != nullptr) {
        form_->waiting_ = true;
    }
    if (!working_ && elapsed.count() >= WorkingAfterMilliseconds) {
        working_ = true;
        emit workingChanged(true);
    }
    emit ticking();
    return cancelRequested_;
}

void WaitIndicator::answered() {
    if (form_ != nullptr) {
        form_->waiting_ = false;
    }
    cancelRequested_ = false;
    if (working_) {
        working_ = false;
        emit workingChanged(false);
    }
}

} // namespace ui
