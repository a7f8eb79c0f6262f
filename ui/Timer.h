#pragma once

#include "ui/Control.h"

namespace ui {

// A timer of the form: while enabled with an interval above 0, onTimer runs every interval
// milliseconds of the form's timer time (Form::advanceTime). Enabling it or changing its interval
// starts the count again.
class Timer : public Control {
    Q_OBJECT
public:
    Timer(Form& form, const QString& name);
    ~Timer() override;

    int interval() const { return interval_; }
    void setInterval(int milliseconds);

    std::function<void()> onTimer;

protected:
    void propertyChanged(Property property) override;

private:
    friend class Form;

    bool isDue(qint64 until) const;
    void restart();

    int interval_ = 1000;
    qint64 due_ = 0;
};

} // namespace ui
