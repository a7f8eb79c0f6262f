#include "ui/PopupMenu.h"

namespace ui {

PopupMenu::PopupMenu(Form& form, const QString& name)
    : Control(OwnClass{}, form, Kind::PopupMenu, name, nullptr) {}

QList<MenuItem*> PopupMenu::items() const {
    QList<MenuItem*> items;
    for (Control* child : childControls()) {
        if (auto* item = dynamic_cast<MenuItem*>(child)) {
            items.append(item);
        }
    }
    return items;
}

void PopupMenu::popup() {
    if (open_) {
        return;
    }
    open_ = true;
    notify(Property::Open);
}

void PopupMenu::close() {
    if (!open_) {
        return;
    }
    open_ = false;
    notify(Property::Open);
}

MenuItem::MenuItem(Form& form, const QString& name, PopupMenu& menu)
    : Control(OwnClass{}, form, Kind::MenuItem, name, &menu), menu_(menu) {}

void MenuItem::userClick() {
    if (!menu_.isOpen() || !isVisible() || !isEnabled()) {
        return;
    }
    menu_.close();
    run(QStringLiteral("Click"), onClick);
}

} // namespace ui
