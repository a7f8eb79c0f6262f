#pragma once

#include "ui/Control.h"

namespace ui {

class MenuItem;

// A popup menu; the view shows it at the mouse cursor while it is open.
class PopupMenu : public Control {
    Q_OBJECT
public:
    PopupMenu(Form& form, const QString& name);

    QList<MenuItem*> items() const;
    bool isOpen() const { return open_; }
    void popup();
    void close();

private:
    bool open_ = false;
};

// An item of a popup menu; its text is the caption. Clicking it while its menu is open closes
// the menu and runs onClick; a disabled or hidden item does nothing.
class MenuItem : public Control {
    Q_OBJECT
public:
    MenuItem(Form& form, const QString& name, PopupMenu& menu);

    PopupMenu& menu() const { return menu_; }

protected:
    void userClick() override;

private:
    PopupMenu& menu_;
};

} // namespace ui
