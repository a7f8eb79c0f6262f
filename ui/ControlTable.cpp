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

void placeControl(Control& control, const common::ControlPlace& place) {
    const int height = place.height != 0 ? place.height : control.geometry().height();
    control.setGeometry(place.left, place.top, place.width, height);
}

Control& createLabel(Form& form, Control* parent, const char* name, const char* caption,
                     const common::ControlPlace& place) {
    auto& label = form.add<Control>(Kind::Label, QString::fromLatin1(name), parent);
    label.setText(QString::fromUtf8(caption));
    label.setGeometry(0, 0, 0, labelHeight);
    placeControl(label, place);
    return label;
}

} // namespace ui
