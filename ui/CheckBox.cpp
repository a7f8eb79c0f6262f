#include "ui/CheckBox.h"

#include "ui/Form.h"

namespace ui {

CheckBox::CheckBox(Form& form, const QString& name, Control* parent)
    : Control(OwnClass{}, form, Kind::CheckBox, name, parent) {}

void CheckBox::setChecked(bool checked) {
    changeChecked(checked, false);
}

void CheckBox::setCheckValues(const QString& checkedValue, const QString& uncheckedValue) {
    if (checkedValue_ == checkedValue && uncheckedValue_ == uncheckedValue) {
        return;
    }
    checkedValue_ = checkedValue;
    uncheckedValue_ = uncheckedValue;
    notify(Property::CheckValues);
    if (link_.isBound()) {
        refreshFromColumn();
    }
}

void CheckBox::bind(data::RecordBuffer* buffer, const QString& column) {
    link_.bind(buffer, column, [this] { refreshFromColumn(); });
    notify(Property::Binding);
}

void CheckBox::unbind() {
    link_.unbind();
    notify(Property::Binding);
}

bool CheckBox::userMayToggle() const {
    return isShowing() && isEffectivelyEnabled() && !isReadOnly() &&
           (!link_.isBound() || link_.isWritable());
}

void CheckBox::userClick() {
    if (!isShowing() || !isEffectivelyEnabled()) {
        return;
    }
    form().setFocus(*this);
    if (userMayToggle()) {
        changeChecked(!checked_, false);
    }
}

void CheckBox::applyKey(QChar key) {
    if (key == u' ' && userMayToggle()) {
        changeChecked(!checked_, false);
    }
}

void CheckBox::changeChecked(bool checked, bool fromColumn) {
    if (checked_ == checked) {
        return;
    }
    checked_ = checked;
    notify(Property::Checked);
    if (!fromColumn) {
        link_.write(checked ? checkedValue_ : uncheckedValue_);
    }
    run(QStringLiteral("Click"), onClick);
}

void CheckBox::refreshFromColumn() {
    const data::Value value = link_.read();
    changeChecked(value.has_value() && *value == checkedValue_, true);
}

} // namespace ui
