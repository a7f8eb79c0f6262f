#pragma once

#include <QChar>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>

namespace ui {

class Form;

enum class Kind {
    Edit,
    MaskedEdit,
    DBEdit,
    Memo,
    CheckBox, // bound or not
    Label,
    SpeedButton, // never takes the focus
    Image,
    Shape,
    PageControl,
    TabSheet,
    ScrollBox,
    GridFrame, // the selection frame
    Grid,      // the data grid inside a selection frame
    PopupMenu,
    MenuItem,
    Timer,
};

// Edit boxes of any kind: they take typed text, and the active-control highlighter colours them.
bool isTextEdit(Kind kind);

// What a changed() signal is about.
enum class Property {
    Text, // text of an edit, caption of anything else
    Geometry,
    Enabled,
    Visible,
    ReadOnly,
    TabOrder,
    TabStop,
    Color,
    Font,
    Hint,
    Picture,
    MaxLength,
    CharCase,
    Mask,
    Selection,
    Binding,
    Checked,
    CheckValues,
    TabVisible,
    ActivePage,
    Columns,
    Rows, // the grid's rows or its current row
    Open, // a popup menu was opened or closed
    Interval,
    Accessible, // the accessible name or description
    ScrollTop,  // a scroll box is to show the top of what it holds
};

// Toolkit default colour of a control's kind (the view picks it).
inline constexpr int DefaultColor = -1;

struct Font {
    bool bold = false;
    int color = DefaultColor; // 0x00BBGGRR

    friend bool operator==(const Font&, const Font&) = default;
};

// One control of a Form. It registers itself with the form when constructed and unregisters when
// destroyed; Form::add() creates one owned by the form. Every property change emits changed().
//
// Handlers are plain members, one per event; an empty one does nothing. The form calls each through
// Form::dispatch (see ui/README.md for the focus and key rules that decide when they run).
class Control : public QObject {
    Q_OBJECT
public:
    // Labels, speed buttons, images, shapes and scroll boxes; the other kinds have their own
    // class (Edit, CheckBox, PageControl, TabSheet, Grid, TFramSeleciona, PopupMenu, MenuItem,
    // Timer), and asking this constructor for one of them throws std::invalid_argument.
    Control(Form& form, Kind kind, const QString& name, Control* parent = nullptr);
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    Kind kind() const { return kind_; }
    QString name() const { return name_; }
    // The name the form finds it by: a control inside a selection frame is "Frame.Name".
    QString path() const { return path_; }
    // The handler-style name used in error reports: "FramSelecionaPrincipalDBGrdSeleciona".
    QString handlerName(const QString& event) const;
    Control* parentControl() const { return parent_; }
    QList<Control*> childControls() const { return children_; }
    // True for this control and for every control inside it.
    bool contains(const Control& other) const;
    // The parent chain from the outermost control down to this one.
    QList<Control*> pathFromRoot() const;

    QRect geometry() const { return geometry_; }
    void setGeometry(const QRect& geometry);
    void setGeometry(int left, int top, int width, int height);
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);

    QString text() const { return text_; }
    virtual void setText(const QString& text);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    // This control and all its parents are enabled.
    bool isEffectivelyEnabled() const;
    // This control and all its parents are visible, and every tab sheet among them is the active
    // page of its page control.
    bool isShowing() const;
    // Whether the kind ever takes the keyboard focus (labels, speed buttons, images... never do).
    bool acceptsFocus() const;
    // acceptsFocus(), showing and effectively enabled: a focus request for it would be honoured.
    bool canFocus() const;

    // Position among the siblings that take part in the tab order, from 0; -1 for kinds that never
    // do (labels, buttons, images, shapes, menus, timers). Setting it shifts the siblings, as
    // desktop toolkits do.
    int tabOrder() const;
    void setTabOrder(int order);
    bool isTabStop() const { return tabStop_; }
    void setTabStop(bool tabStop);
    bool takesPartInTabOrder() const;

    int color() const { return color_; }
    void setColor(int color);
    Font font() const { return font_; }
    void setFont(const Font& font);
    QString hint() const { return hint_; }
    void setHint(const QString& hint);
    // What a screen reader says for the control, and what it adds on request (a code field's
    // codes). An empty name leaves the view's own: a button's or check box's caption.
    QString accessibleName() const { return accessibleName_; }
    void setAccessibleName(const QString& name);
    QString accessibleDescription() const { return accessibleDescription_; }
    void setAccessibleDescription(const QString& description);
    // A scroll box shows the top of what it holds; the view scrolls it there.
    void scrollToTop();

    // File name of the picture of an image (the view resolves it).
    QString picture() const { return picture_; }
    void setPicture(const QString& fileName);

    std::function<void()> onEnter;
    std::function<void()> onExit;
    std::function<void(QChar& key)> onKeyPress; // set key to 0 to cancel it
    std::function<void(QChar key)> onKeyUp;
    std::function<void()> onChange;
    std::function<void()> onClick;
    std::function<void()> onDblClick;

signals:
    void changed(ui::Control* control, ui::Property property);

protected:
    friend class Form;

    // The constructor of the kinds that have their own class.
    struct OwnClass {};
    Control(OwnClass, Form& form, Kind kind, const QString& name, Control* parent);

    // Emits changed() and lets the kind react.
    void notify(Property property);
    virtual void propertyChanged(Property property);
    // Stores the text and signals it; false when it was already that text.
    bool storeText(const QString& text);

    // What a user's click or double click does; the default focuses a control that takes the
    // focus and runs the handler, provided the control is showing and enabled.
    virtual void userClick();
    virtual void userDblClick();
    // A key that survived the key handlers; the default ignores it.
    virtual void applyKey(QChar key);
    // The control has just received the focus.
    virtual void focusReceived();
    // Children of a naming container are found as "Container.Child".
    virtual bool isNamingContainer() const;

    // Runs a handler through the form's dispatch.
    void run(const QString& event, const std::function<void()>& handler);

private:
    QList<Control*>& tabSiblings();

    Form& form_;
    const Kind kind_;
    const QString name_;
    Control* const parent_;
    QString path_;
    QList<Control*> children_;
    QList<Control*> tabChildren_;
    QRect geometry_;
    QString text_;
    bool enabled_ = true;
    bool visible_ = true;
    bool readOnly_ = false;
    bool tabStop_;
    int color_ = DefaultColor;
    Font font_;
    QString hint_;
    QString accessibleName_;
    QString accessibleDescription_;
    QString picture_;
};

} // namespace ui
