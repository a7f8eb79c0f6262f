#pragma once

#include "QtPrinters.h"
#include "ui/Control.h"
#include "ui/Form.h"

#include <QString>
#include <QStringList>
#include <ostream>

namespace uitest {

// Records the events of controls as "Name.event", in the order they run.
class EventLog {
public:
    void watchFocus(ui::Control& control) {
        control.onEnter = [this, &control] { events.append(control.name() + ".enter"); };
        control.onExit = [this, &control] { events.append(control.name() + ".exit"); };
    }
    void add(const QString& event) { events.append(event); }

    QStringList events;
};

inline QString focusedName(const ui::Form& form) {
    return form.focused() != nullptr ? form.focused()->name() : QStringLiteral("<none>");
}

} // namespace uitest
