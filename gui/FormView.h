#pragma once

#include "gui/ControlWidgets.h"
#include "gui/KeyTranslation.h"
#include "gui/Pictures.h"
#include "ui/Control.h"
#include "ui/Edit.h"
#include "ui/Form.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class QKeyEvent;
class QMouseEvent;
class QScrollArea;

namespace ui {
class Grid;
}

namespace gui {

// Shows a ui::Form as a real window at the form's caption, every control at its geometry inside
// its parent. The form keeps its size and layout: the window opens at the form's place and size,
// moved and made smaller to lie inside the screen's available area, and the form scrolls inside
// it, in both directions, when it does not fit. The form stays the source of truth:
//
// - Each widget follows its control's changed() signal, one property at a time.
// - No widget edits itself or takes the focus on its own. Keys and clicks go to the form
//   (pressKey, focusNext, click, dblClick, dblClickForm, a grid's selectRow), whose handlers
//   decide; the widgets then show what the form holds, and the Qt focus goes to the form's
//   focused control, scrolled wholly into view in every scroll box around it.
// - Widget signals that the view itself caused while showing a change are ignored, so the
//   widgets and the form never update each other in a loop.
// - The form's timer time advances with the clock while no input is being handled; time spent
//   inside a handler (a modal box, for instance) is skipped, as desktop timers skip missed ticks.
// - When the form terminates the window closes; closing the window terminates the form.
//
// Pictures come from pictureFolder (see gui/Pictures.h). A scroll box without a size fills its
// parent, as the forms' client-aligned scroll boxes do; its content is as large as its children
// reach. Graphic controls (labels, images, shapes) lie under the other controls of their parent.
// Constructing a view installs the stand-in fonts (gui/Fonts.h).
class FormView : public QWidget {
    Q_OBJECT
public:
    explicit FormView(ui::Form& form, QString pictureFolder = defaultPictureFolder(),
                      QWidget* parent = nullptr);
    ~FormView() override;
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    ui::Form* form() const { return form_.data(); }
    // The widget that shows the control; nullptr for timers, menus and their items.
    QWidget* widgetFor(const ui::Control& control) const;

    // How often the form's timer time advances.
    static constexpr int TickMilliseconds = 50;
    // The room kept around the focused field when it is scrolled into view.
    static constexpr int RevealMargin = 8;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Counts a nesting level while it lives.
    class Nesting {
    public:
        explicit Nesting(int& level) : level_(level) { ++level_; }
        ~Nesting() { --level_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        int& level_;
    };

    void build();
    void connectWidgets(ui::Control& control, const ControlWidgets& widgets);
    void stackGraphicControlsBelow();
    void forget(QObject* control);

    // Rendering (FormViewRender.cpp).
    void renderForm();
    void renderAll(ui::Control& control);
    void render(ui::Control& control, ui::Property property);
    void renderText(ui::Control& control, const ControlWidgets& widgets);
    void renderGeometry(ui::Control& control, const ControlWidgets& widgets);
    void renderColor(const ui::Control& control, const ControlWidgets& widgets);
    void renderFont(const ui::Control& control, const ControlWidgets& widgets);
    void renderRows(ui::Grid& grid, const ControlWidgets& widgets);
    void renderMenu(ui::Control& control, const ControlWidgets& widgets);
    void fitContent(const ui::Control& scrollBox);
    void fillParents(QObject* content);

    // Input (FormViewInput.cpp).
    void toForm(const std::function<void()>& call);
    void syncFocus();
    void handleKey(ui::Control* control, const QKeyEvent& key);
    void moveGridRow(ui::Grid& grid, KeyInput::Kind move);
    bool handleMouse(ui::Control& control, QObject* watched, const QMouseEvent& mouse);
    void pressGrid(ui::Grid& grid, const QMouseEvent& mouse);
    void handleEditMouse(ui::Edit& edit, const QMouseEvent& mouse);
    void tick();

    // Screen and scrolling (FormViewScreen.cpp).
    void fitToScreen();
    void revealFocus();

    const ControlWidgets* widgetsOf(const ui::Control* control) const;

    QPointer<ui::Form> form_;
    const QString pictureFolder_;
    QScrollArea* frame_;  // the window's client area, scrolling the form when it is larger
    QWidget* surface_;    // the form's client area, at the form's size
    QRect shownGeometry_; // the form's place and size the window was last fitted to
    QHash<const QObject*, ControlWidgets> widgets_; // by control
    QHash<const QObject*, ui::Control*> inputs_;    // input target -> its control
    QPointer<ui::Control> shownFocus_;              // the control that last had the Qt focus
    QPointer<ui::Edit> dragging_;                   // the edit whose text the mouse selects
    QTimer ticker_;
    QElapsedTimer clock_;
    int updating_ = 0; // > 0 while the view shows a change of the form
    int inForm_ = 0;   // > 0 while a call into the form runs
};

} // namespace gui
