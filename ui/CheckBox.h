#pragma once

#include "ui/ColumnLink.h"
#include "ui/Control.h"

namespace ui {

// A check box; its text is the caption. onClick runs whenever the checked state changes: a
// user's click, setChecked by code, or a refresh from the bound column (desktop check boxes do
// the same, which is why the forms guard their click handlers while a record is loading).
//
// A bound check box is checked when its column equals the checked value; a change made by the
// user or by code writes the checked or unchecked value into the column. While the buffer is
// closed (or lacks the column), the user cannot toggle it.
class CheckBox : public Control {
    Q_OBJECT
public:
    CheckBox(Form& form, const QString& name, Control* parent = nullptr);

    bool isChecked() const { return checked_; }
    void setChecked(bool checked);
    QString checkedValue() const { return checkedValue_; }
    QString uncheckedValue() const { return uncheckedValue_; }
    void setCheckValues(const QString& checkedValue, const QString& uncheckedValue);

    void bind(data::RecordBuffer* buffer, const QString& column);
    void unbind();
    bool isBound() const { return link_.isBound(); }
    data::RecordBuffer* boundBuffer() const { return link_.buffer(); }
    QString boundColumn() const { return link_.column(); }

protected:
    void userClick() override;
    void applyKey(QChar key) override;

private:
    bool userMayToggle() const;
    void changeChecked(bool checked, bool fromColumn);
    void refreshFromColumn();

    bool checked_ = false;
    QString checkedValue_ = QStringLiteral("True");
    QString uncheckedValue_ = QStringLiteral("False");
    ColumnLink link_;
};

} // namespace ui
