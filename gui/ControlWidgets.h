#pragma once

#include <QList>
#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class QObject;
class QTabWidget;
class QTableView;
class QWidget;

namespace ui {
class Control;
}

namespace gui {

class GridModel;

// The Qt objects that show one control. Which members are set depends on the control's kind.
struct ControlWidgets {
    QPointer<QWidget> widget;     // the control itself, placed at its geometry in its parent
    QPointer<QWidget> content;    // where its children go: scroll box content, page, frame
    QPointer<QTabWidget> tabs;    // a page control's, or the page control of a tab sheet
    QPointer<QTableView> table;   // a grid's
    QPointer<QLabel> emptyNote;   // a grid's word, inside its body, that it lists nothing
    QPointer<GridModel> model;    // a grid's
    QPointer<QMenu> menu;         // a popup menu's, or the menu of an item
    QPointer<QAction> action;     // a menu item's
    QList<QObject*> inputTargets; // the objects that receive the control's keys and mouse events
};

// Creates the widgets of a control inside those of its parent (the window for a control without
// a parent). No widget takes the focus or edits itself: the view routes every input to the form.
ControlWidgets createWidgets(ui::Control& control, QWidget& window, const ControlWidgets* parent);

} // namespace gui
