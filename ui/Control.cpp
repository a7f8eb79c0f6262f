#include "ui/Control.h"

#include "ui/Form.h"
#include "ui/PageControl.h"

#include <stdexcept>

namespace ui {

bool isTextEdit(Kind kind) {
    switch (kind) {
    case Kind::Edit:
    case Kind::MaskedEdit:
    case Kind::DBEdit:
    case Kind::Memo:
        return true;
    default:
        return false;
    }
}

namespace {

bool focusableKind(Kind kind) {
    return isTextEdit(kind) || kind == Kind::CheckBox || kind == Kind::Grid ||
           kind == Kind::PageControl;
}

Kind genericKind(Kind kind, const QString& name) {
    switch (kind) {
    case Kind::Label:
    case Kind::SpeedButton:
    case Kind::Image:
    case Kind::Shape:
    case Kind::ScrollBox:
        return kind;
    default:
        throw std::invalid_argument(
            ("control " + name + ": this kind is created through its own class").toStdString());
    }
}

} // namespace

Control::Control(Form& form, Kind kind, const QString& name, Control* parent)
    : Control(OwnClass{}, form, genericKind(kind, name), name, parent) {}

Control::Control(OwnClass, Form& form, Kind kind, const QString& name, Control* parent)
    : form_(form), kind_(kind), name_(name), parent_(parent), tabStop_(focusableKind(kind)) {
    form_.attach(*this);
}

Control::~Control() {
    form_.detach(*this);
}

QString Control::handlerName(const QString& event) const {
    QString name = path_;
    name.remove(u'.');
    return name + event;
}

bool Control::contains(const Control& other) const {
    for (const Control* c = &other; c != nullptr; c = c->parent_) {
        if (c == this) {
            return true;
        }
    }
    return false;
}

QList<Control*> Control::pathFromRoot() const {
    QList<Control*> path;
    for (Control* c = const_cast<Control*>(this); c != nullptr; c = c->parent_) {
        path.prepend(c);
    }
    return path;
}

void Control::setGeometry(const QRect& geometry) {
    if (geometry_ == geometry) {
        return;
    }
    geometry_ = geometry;
    notify(Property::Geometry);
}

void Control::setGeometry(int left, int top, int width, int height) {
    setGeometry(QRect(left, top, width, height));
}

void Control::setLeft(int left) {
    setGeometry(left, geometry_.top(), geometry_.width(), geometry_.height());
}

void Control::setTop(int top) {
    setGeometry(geometry_.left(), top, geometry_.width(), geometry_.height());
}

void Control::setWidth(int width) {
    setGeometry(geometry_.left(), geometry_.top(), width, geometry_.height());
}

void Control::setHeight(int height) {
    setGeometry(geometry_.left(), geometry_.top(), geometry_.width(), height);
}

void Control::setText(const QString& text) {
    storeText(text);
}

bool Control::storeText(const QString& text) {
    if (text_ == text) {
        return false;
    }
    text_ = text;
    notify(Property::Text);
    return true;
}

void Control::scrollToTop() {
    notify(Property::ScrollTop);
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    notify(Property::Enabled);
    if (!enabled) {
        form_.releaseFocusIfLost();
    }
}

void Control::setVisible(bool visible) {
    if (visible_ == visible) {
        return;
    }
    visible_ = visible;
    notify(Property::Visible);
    if (!visible) {
        form_.releaseFocusIfLost();
    }
}

void Control::setReadOnly(bool readOnly) {
    if (readOnly_ == readOnly) {
        return;
    }
    readOnly_ = readOnly;
    notify(Property::ReadOnly);
}

bool Control::isEffectivelyEnabled() const {
    for (const Control* c = this; c != nullptr; c = c->parent_) {
        if (!c->enabled_) {
            return false;
        }
    }
    return true;
}

bool Control::isShowing() const {
    for (const Control* c = this; c != nullptr; c = c->parent_) {
        if (!c->visible_) {
            return false;
        }
        if (const auto* sheet = dynamic_cast<const TabSheet*>(c); sheet && !sheet->isActive()) {
            return false;
        }
    }
    return true;
}

bool Control::acceptsFocus() const {
    return focusableKind(kind_);
}

bool Control::canFocus() const {
    return acceptsFocus() && isShowing() && isEffectivelyEnabled();
}

bool Control::takesPartInTabOrder() const {
    switch (kind_) {
    case Kind::Label:
    case Kind::SpeedButton:
    case Kind::Image:
    case Kind::Shape:
    case Kind::PopupMenu:
    case Kind::MenuItem:
    case Kind::Timer:
        return false;
    default:
        return true;
    }
}

QList<Control*>& Control::tabSiblings() {
    return parent_ != nullptr ? parent_->tabChildren_ : form_.rootTabList();
}

int Control::tabOrder() const {
    const QList<Control*>& siblings =
        parent_ != nullptr ? parent_->tabChildren_ : form_.rootTabList();
    return static_cast<int>(siblings.indexOf(const_cast<Control*>(this)));
}

void Control::setTabOrder(int order) {
    if (!takesPartInTabOrder() || order == tabOrder()) {
        return;
    }
    QList<Control*>& siblings = tabSiblings();
    const QList<Control*> before = siblings;
    siblings.removeOne(this);
    siblings.insert(qBound(0, order, static_cast<int>(siblings.size())), this);
    for (qsizetype i = 0; i < siblings.size(); ++i) {
        if (before.indexOf(siblings[i]) != i) {
            siblings[i]->notify(Property::TabOrder);
        }
    }
}

void Control::setTabStop(bool tabStop) {
    if (tabStop_ == tabStop) {
        return;
    }
    tabStop_ = tabStop;
    notify(Property::TabStop);
}

void Control::setColor(int color) {
    if (color_ == color) {
        return;
    }
    color_ = color;
    notify(Property::Color);
}

void Control::setFont(const Font& font) {
    if (font_ == font) {
        return;
    }
    font_ = font;
    notify(Property::Font);
}

void Control::setHint(const QString& hint) {
    if (hint_ == hint) {
        return;
    }
    hint_ = hint;
    notify(Property::Hint);
}

void Control::setAccessibleName(const QString& name) {
    if (accessibleName_ == name) {
        return;
    }
    accessibleName_ = name;
    notify(Property::Accessible);
}

void Control::setAccessibleDescription(const QString& description) {
    if (accessibleDescription_ == description) {
        return;
    }
    accessibleDescription_ = description;
    notify(Property::Accessible);
}

void Control::setPicture(const QString& fileName) {
    if (picture_ == fileName) {
        return;
    }
    picture_ = fileName;
    notify(Property::Picture);
}

void Control::notify(Property property) {
    emit changed(this, property);
    propertyChanged(property);
}

void Control::propertyChanged(Property) {}

void Control::userClick() {
    if (!isShowing() || !isEffectivelyEnabled()) {
        return;
    }
    if (acceptsFocus()) {
        form_.setFocus(*this);
    }
    if (isShowing() && isEffectivelyEnabled()) {
        run(QStringLiteral("Click"), onClick);
    }
}

void Control::userDblClick() {
    if (!isShowing() || !isEffectivelyEnabled()) {
        return;
    }
    if (acceptsFocus()) {
        form_.setFocus(*this);
    }
    if (isShowing() && isEffectivelyEnabled()) {
        run(QStringLiteral("DblClick"), onDblClick);
    }
}

void Control::applyKey(QChar) {}

void Control::focusReceived() {}

bool Control::isNamingContainer() const {
    return false;
}

void Control::run(const QString& event, const std::function<void()>& handler) {
    if (!handler) {
        return;
    }
    // A copy: the handler may replace itself while it runs.
    const std::function<void()> call = handler;
    form_.dispatch(handlerName(event), call);
}

} // namespace ui
