#include "ui/ControlTable.h"

#include "ui/Form.h"

namespace ui {

Edit& createEdit(Form& form, Control* parent, const char* name, Kind kind, const char* column,
                 int maxLength, unsigned flags, data::RecordBuffer& buffer) {
    auto& edit = form.add<Edit>(kind, QString::fromLatin1(name), parent);
    edit.setMaxLength(maxLength);
    if ((flags & KeepCase) == 0) {
        edit.setCharCase(CharCase::Upper);
    }
    edit.setTabStop((flags & NoTabStop) == 0);
    edit.setVisible((flags & Hidden) == 0);
    edit.setEnabled((flags & Disabled) == 0);
    edit.setReadOnly((flags & ReadOnly) != 0);
    if (column != nullptr) {
        edit.bind(&buffer, QString::fromLatin1(column));
    }
    return edit;
}

Control& createLabel(Form& form, Control* parent, const char* name, const char* caption, int left,
                     int top, int width) {
    auto& label = form.add<Control>(Kind::Label, QString::fromLatin1(name), parent);
    label.setText(QString::fromUtf8(caption));
    label.setGeometry(left, top, width, labelHeight);
    return label;
}

} // namespace ui
