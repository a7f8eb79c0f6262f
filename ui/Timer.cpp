#include "ui/Timer.h"

#include "ui/Form.h"

namespace ui {

Timer::Timer(Form& form, const QString& name)
    : Control(OwnClass{}, form, Kind::Timer, name, nullptr) {
    form.timers_.append(this);
    restart();
}

Timer::~Timer() {
    form().timers_.removeOne(this);
}

void Timer::setInterval(int milliseconds) {
    if (interval_ == milliseconds) {
        return;
    }
    interval_ = milliseconds;
    notify(Property::Interval);
}

void Timer::propertyChanged(Property property) {
    if (property == Property::Enabled || property == Property::Interval) {
        restart();
    }
}

bool Timer::isDue(qint64 until) const {
    return isEnabled() && interval_ > 0 && due_ <= until;
}

void Timer::restart() {
    due_ = form().elapsed() + interval_;
}

} // namespace ui
