#include "ui/Form.h"

#include <algorithm>

namespace ui {

namespace {

// Keeps a value in a container while a step runs, also when a handler throws through it.
template <class Container, class Value> class Scoped {
public:
    Scoped(Container& container, Value value) : container_(container), value_(value) {
        container_.insert(container_.end(), value_);
    }
    ~Scoped() {
        // The control may have been destroyed, and so removed, while the step ran.
        const auto found = std::find(container_.begin(), container_.end(), value_);
        if (found != container_.end()) {
            container_.erase(found);
        }
    }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

private:
    Container& container_;
    Value value_;
};

} // namespace

bool Form::setFocus(Control& control) {
    if (!control.canFocus()) {
        return false;
    }
    const InputScope input(*this);
    return moveFocus(&control, Move::Code);
}

void Form::abandonFocus() {
    if (focused_ == nullptr && entered_.isEmpty()) {
        return;
    }
    focused_ = nullptr;
    entered_.clear();
    ++moveSerial_;
    announceFocus();
}

bool Form::focusNext(bool forward) {
    const InputScope input(*this);
    Control* next = nextFocusable(focused_, forward);
    if (next == nullptr) {
        return false;
    }
    return moveFocus(next, forward ? Move::TabForward : Move::TabBackward);
}

QList<Control*> Form::tabChain() const {
    QList<Control*> chain;
    const std::function<void(const QList<Control*>&)> walk = [&](const QList<Control*>& level) {
        for (Control* control : level) {
            chain.append(control);
            walk(control->tabChildren_);
        }
    };
    walk(rootTabList_);
    return chain;
}

Control* Form::nextFocusable(Control* from, bool forward) const {
    const QList<Control*> chain = tabChain();
    const auto count = chain.size();
    auto start = from != nullptr ? chain.indexOf(from) : -1;
    if (start < 0) {
        start = forward ? -1 : count;
    }
    for (qsizetype step = 1; step <= count; ++step) {
        const auto index = ((forward ? start + step : start - step) % count + count) % count;
        Control* candidate = chain[index];
        if (candidate != from && candidate->isTabStop() && candidate->canFocus()) {
            return candidate;
        }
    }
    return nullptr;
}

bool Form::moveFocus(Control* target, Move move) {
    const quint64 serial = ++moveSerial_;
    Control* const origin = focused_;
    // A nested move back to the control whose exit handler is running keeps it focused.
    const bool keepsLeaving = target != nullptr && exiting_.contains(target);
    {
        const Scoped leaving(leavingOrigins_, origin);
        while (!entered_.isEmpty() && (target == nullptr || !entered_.last()->contains(*target))) {
            Control* left = entered_.last();
            if (!exiting_.contains(left)) {
                const Scoped exiting(exiting_, left);
                left->run(QStringLiteral("Exit"), left->onExit);
                if (moveSerial_ != serial) {
                    return target != nullptr && focused_ == target;
                }
            }
            entered_.removeLast();
        }
    }

    if (target != nullptr && !target->canFocus()) {
        Control* next =
            move == Move::Code ? nullptr : nextFocusable(origin, move == Move::TabForward);
        if (next != nullptr) {
            return moveFocus(next, move);
        }
        if (origin != nullptr && origin->canFocus()) {
            entered_ = origin->pathFromRoot();
            return false;
        }
        moveFocus(nullptr, Move::Code);
        return false;
    }

    focused_ = target;
    if (target != nullptr) {
        const QList<Control*> path = target->pathFromRoot();
        for (qsizetype i = entered_.size(); i < path.size(); ++i) {
            Control* entering = path[i];
            entered_.append(entering);
            entering->run(QStringLiteral("Enter"), entering->onEnter);
            if (moveSerial_ != serial) {
                return focused_ == target;
            }
        }
        if (keepsLeaving || target != origin) {
            target->focusReceived();
        }
    }
    announceFocus();
    return target != nullptr;
}

void Form::releaseFocusIfLost() {
    if (focused_ == nullptr || focused_->canFocus() || leavingOrigins_.contains(focused_)) {
        return;
    }
    moveFocus(nullptr, Move::Code);
}

void Form::announceFocus() {
    if (announced_ == focused_) {
        return;
    }
    announced_ = focused_;
    emit focusChanged(focused_);
}

} // namespace ui
