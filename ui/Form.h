#pragma once

#include "ui/Control.h"
#include "ui/Keys.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace data {
class DatabaseError;
}

namespace ui {

class Timer;

// The letter a caption marks with '&' ("Sai&r" gives R), upper case; none without one.
QChar acceleratorOf(const QString& caption);

// A name that no control of the form has.
class UnknownControl : public std::runtime_error {
public:
    explicit UnknownControl(const QString& name);
};

// A control found by name that is not of the kind asked for.
class WrongControlKind : public std::runtime_error {
public:
    explicit WrongControlKind(const QString& name);
};

// A window of controls, driven without a display: the Qt view renders it by listening to the
// signals, the scenario runner and the tests drive it through focus, keys, clicks and time.
//
// FOCUS RULE (ui/README.md):
// - setFocus(c) is ignored when c cannot take the focus: c or a parent is hidden or disabled, c's
//   kind never takes the focus (labels, speed buttons, images, shapes...), or c sits on a tab
//   sheet that is not the active page of its page control.
// - A move first runs the exit handlers of the control that had the focus and of each of its
//   containers that does not also hold the new control (innermost first); then the enter handlers
//   of the containers of the new control that were not entered yet (outermost first) and of the
//   control itself. focused() is the old control during the exit handlers and the new one from
//   the first enter handler on.
// - A setFocus made inside one of those handlers wins: the outer move stops where it is. A control
//   whose exit handler is running is not exited again by the nested move, so an exit handler that
//   refocuses the control it is leaving simply keeps it focused, without running its enter
//   handler again.
// - An edit that receives the focus (on entering, or when its exit handler keeps it) has its
//   whole text selected once its enter handler has run, except a memo; the next typed key
//   replaces the text, later keys go to its end.
// - When the exit handlers leave the target unable to take the focus, a Tab move goes on to the
//   next control that can; any other move leaves the focus where it was (without entering it
//   again).
// - Hiding or disabling the focused control or one of its containers takes the focus away from
//   it (its exit handlers run, no control holds the focus), unless a move away from it is already
//   running. A page change takes the focus out of the old page first (see PageControl).
// - A handler that throws ends there; the move goes on as if it had returned (error policy).
//
// KEY RULE: pressKey(k) shows k to onKeyPress of the form first (key preview), then to the
// focused control's onKeyPress; either may set it to 0 to cancel it. A key that survives is
// applied by the control that had the focus when it was pressed (insert, replace the selection,
// Backspace, maximum length, upper case, read-only) and its onChange runs when its text changed;
// then onKeyUp of the control focused at that moment gets the original key. Tab skips the key
// handlers and moves to the next control in tab order. Enter (13) and Esc (27) only reach the
// handlers; a memo starts a new line on Enter. The edit keys (pressEditKey) reach no handler.
// A paste types its characters one by one, each through the key handlers as a typed key, and
// stops at the first one that a handler refuses.
class Form : public QObject {
    Q_OBJECT
public:
    explicit Form(const QString& name = QString(), QObject* parent = nullptr);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    QString name() const { return name_; }
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    QRect geometry() const { return geometry_; }
    void setGeometry(const QRect& geometry);

    // Creates a control owned by the form: add<Edit>(Kind::DBEdit, "DBEdtSexo", scrollBox).
    template <class T, class... Args> T& add(Args&&... args) {
        auto control = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& created = *control;
        owned_.push_back(std::move(control));
        return created;
    }

    // Throws UnknownControl naming it when no control has that name.
    Control& control(const QString& name) const;
    // Throws UnknownControl, or WrongControlKind when the control is not a T.
    template <class T> T& find(const QString& name) const {
        Control& found = control(name);
        auto* typed = dynamic_cast<T*>(&found);
        if (typed == nullptr) {
            throw WrongControlKind(name);
        }
        return *typed;
    }
    bool contains(const QString& name) const { return byPath_.contains(name); }
    // Every control, parents before their children, in creation order otherwise.
    QList<Control*> controls() const { return controls_; }

    Control* focused() const { return focused_; }
    // True when the control holds the focus once the move (and its handlers) are over.
    bool setFocus(Control& control);
    // No control holds the focus afterwards, and no exit handler ran: for a form throwing away
    // what its fields hold, whose rules have nothing left to check. A move under way stops.
    void abandonFocus();
    // The next (or previous) control in tab order that is a tab stop and can take the focus;
    // false when there is none.
    bool focusNext(bool forward = true);
    // Every control taking part in the tab order, depth first, each parent before its children
    // and siblings by tab order.
    QList<Control*> tabChain() const;

    // The form sees every key before the focused control (on by default).
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    std::function<void(QChar& key)> onKeyPress;
    std::function<void()> onDblClick;

    // User input. All of it does nothing once the form has terminated.
    void pressKey(QChar key);
    void typeText(const QString& text);
    // Caret moves, Delete, select all and undo in the focused edit (see ui::Edit).
    void pressEditKey(EditKey key, bool extend = false);
    // The text typed into the focused edit at its caret, as keys (see the key rule): a one-line
    // edit takes its first line, a memo every line.
    void paste(const QString& text);
    // Takes the selection out of the focused edit and returns it; nothing from a read-only one.
    QString cut();
    // Alt and the letter: a click on the showing speed button whose caption marks the letter
    // (nothing when that button is disabled). False when no button has it.
    bool pressAccelerator(QChar letter);
    void click(Control& control);
    void dblClick(Control& control);
    void dblClickForm();

    // The user input being handled (a key, a click, a double click, a focus move requested from
    // outside the handlers): a number that changes with every input; nothing between inputs.
    // What the handlers of one input ask twice of the database may be answered once.
    std::optional<quint64> userInput() const;

    // Timer time: the view passes the elapsed milliseconds, tests and scenarios any amount.
    // Due timers fire in time order (creation order for the same instant).
    void advanceTime(int milliseconds);
    qint64 elapsed() const { return elapsed_; }

    // Ends the module once the running handler (the outermost one) has returned; at once when
    // no handler runs. The one way the module ends: the view closes and the event loop quits on
    // the terminated signal.
    void requestTerminate();
    bool isTerminated() const { return terminated_; }
    // A request to close the window (its close box, Alt+F4, the window manager, or the form's own
    // exit button). onCloseQuery runs first and may refuse by clearing its flag: the window then
    // stays open and close() returns false. Otherwise onClose runs (once, also when the query
    // itself closed the window) and the module ends. Both run under the error policy; a close
    // request made while the query runs is let through without asking again.
    bool close();
    std::function<void(bool& canClose)> onCloseQuery;
    std::function<void()> onClose;

    // The active-control highlighter: after every focus change, the focused edit gets colour
    // 15249533 and every other edit of the form 14342874 (through SetaPropriedade "Color").
    void installHighlighter();
    void removeHighlighter();
    bool isHighlighterInstalled() const { return highlighter_; }

    // The one place handlers are called and their exceptions caught. Every exception is printed
    // to standard error as "error in <handler>: <what>" and discarded; a data::DatabaseError
    // then goes to databaseFailed. common::UnansweredConfirmation is let through, for a scripted
    // run must see it. Handlers nested more than a fixed depth are refused the same way, so
    // handlers that keep calling each other end.
    void dispatch(const QString& handler, const std::function<void()>& call);
    // Runs what the view asks of the form (a key, a click, a grid fetching the rest of its rows)
    // with its exceptions caught as a handler's, though it is no handler: the handlers it runs
    // are the outermost ones, so an end requested by one takes effect as it returns. Nothing
    // runs while the form waits for the database.
    void runInput(const std::function<void()>& call);
    // A statement of one of the form's handlers is waiting for the database (ui/WaitIndicator.h).
    bool isWaiting() const { return waiting_; }

protected:
    // A database fault left a handler. A form whose users must hear of it (a lookup or a load
    // that could not reach the database) shows its box here; the default tells them nothing.
    virtual void databaseFailed(const data::DatabaseError& error);

signals:
    void focusChanged(ui::Control* focused);
    // A user input and every handler it ran are over (see userInput()).
    void inputHandled();
    void terminated();
    void formChanged(); // caption or geometry

private:
    friend class Control;
    friend class PageControl;
    friend class Timer;
    friend class WaitIndicator;

    enum class Move { Code, TabForward, TabBackward };

    // The one catch of the handlers' exceptions, for dispatch and runInput.
    void runCaught(const QString& handler, const std::function<void()>& call);

    void attach(Control& control);
    void detach(Control& control);
    QList<Control*>& rootTabList() { return rootTabList_; }

    // A typed character through the key handlers to the focused control, then its key-up;
    // false when a handler cancelled it.
    bool deliverKey(QChar key);
    void keyUp(QChar pressed);

    bool moveFocus(Control* target, Move move);
    Control* nextFocusable(Control* from, bool forward) const;
    // The focused control can no longer hold the focus (hidden, disabled, page changed).
    void releaseFocusIfLost();
    void announceFocus();
    void highlight();

    QString name_;
    QString caption_;
    QRect geometry_;
    std::vector<std::unique_ptr<Control>> owned_;
    QList<Control*> controls_;
    QHash<QString, Control*> byPath_;
    QList<Control*> rootTabList_;
    QList<Timer*> timers_; // each timer enters and leaves in its own constructor and destructor

    Control* focused_ = nullptr;
    Control* announced_ = nullptr;
    QList<Control*> entered_;        // the focused control's containers and itself, outermost first
    QList<Control*> exiting_;        // controls whose exit handler is running
    QList<Control*> leavingOrigins_; // the controls that running moves are leaving
    quint64 moveSerial_ = 0;

    bool keyPreview_ = true;
    bool highlighter_ = false;
    QMetaObject::Connection highlighterConnection_;
    int depth_ = 0;
    // One user input, however many handlers it runs; inputs that handlers cause are part of it.
    struct InputScope {
        explicit InputScope(Form& form);
        ~InputScope();
        InputScope(const InputScope&) = delete;
        InputScope& operator=(const InputScope&) = delete;
        Form& form;
    };
    int inputDepth_ = 0;
    quint64 inputSerial_ = 0;
    bool terminateRequested_ = false;
    bool terminated_ = false;
    bool querying_ = false; // onCloseQuery is running
    bool closeRan_ = false;
    qint64 elapsed_ = 0;
    bool waiting_ = false;
};

} // namespace ui
