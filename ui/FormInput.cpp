#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Keys.h"

#include <QPointer>

namespace ui {

QChar acceleratorOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] != u'&') {
                return caption[i + 1].toUpper();
            }
            ++i;
        }
    }
    return QChar();
}

Form::InputScope::InputScope(Form& form) : form(form) {
    if (form.inputDepth_++ == 0) {
        ++form.inputSerial_;
    }
}

Form::InputScope::~InputScope() {
    if (--form.inputDepth_ == 0) {
        emit form.inputHandled();
    }
}

std::optional<quint64> Form::userInput() const {
    return inputDepth_ > 0 ? std::optional<quint64>(inputSerial_) : std::nullopt;
}

void Form::pressKey(QChar key) {
    if (terminated_ || key.isNull()) {
        return;
    }
    const InputScope input(*this);
    if (key == keys::Tab) {
        focusNext(true);
        keyUp(key);
    } else {
        deliverKey(key);
    }
}

bool Form::deliverKey(QChar key) {
    const QChar pressed = key;
    // The key belongs to the control focused when it was pressed, even if a handler moves the
    // focus meanwhile.
    const QPointer<Control> target = focused_;
    if (keyPreview_ && onKeyPress) {
        const auto handler = onKeyPress;
        dispatch(QStringLiteral("FormKeyPress"), [&] { handler(key); });
    }
    if (!key.isNull() && !terminated_ && target && target->onKeyPress) {
        const auto handler = target->onKeyPress;
        dispatch(target->handlerName(QStringLiteral("KeyPress")), [&] { handler(key); });
    }
    const bool survived = !key.isNull();
    if (survived && !terminated_ && target) {
        dispatch(target->handlerName(QStringLiteral("Typing")), [&] { target->applyKey(key); });
    }
    keyUp(pressed);
    return survived;
}

void Form::keyUp(QChar pressed) {
    if (!terminated_ && focused_ != nullptr && focused_->onKeyUp) {
        const auto handler = focused_->onKeyUp;
        dispatch(focused_->handlerName(QStringLiteral("KeyUp")), [&] { handler(pressed); });
    }
}

void Form::pressEditKey(EditKey key, bool extend) {
    auto* edit = dynamic_cast<Edit*>(focused_);
    if (terminated_ || edit == nullptr) {
        return;
    }
    const InputScope input(*this);
    dispatch(edit->handlerName(QStringLiteral("Editing")),
             [&] { edit->applyEditKey(key, extend); });
}

void Form::paste(const QString& text) {
    const QPointer<Edit> target = dynamic_cast<Edit*>(focused_);
    if (terminated_ || !target) {
        return;
    }
    const InputScope input(*this);
    const QString keys = target->keysOfPaste(text);
    target->beginPaste();
    for (const QChar key : keys) {
        // What a rule refused ends the paste, with the rule's word said once; so does a rule
        // that took the focus elsewhere.
        if (terminated_ || focused_ != target || !deliverKey(key)) {
            break;
        }
    }
    if (target) {
        target->endPaste();
    }
}

QString Form::cut() {
    auto* edit = dynamic_cast<Edit*>(focused_);
    if (terminated_ || edit == nullptr) {
        return QString();
    }
    const InputScope input(*this);
    QString taken;
    dispatch(edit->handlerName(QStringLiteral("Cut")), [&] { taken = edit->cut(); });
    return taken;
}

bool Form::pressAccelerator(QChar letter) {
    if (terminated_) {
        return false;
    }
    for (Control* control : std::as_const(controls_)) {
        if (control->kind() == Kind::SpeedButton && control->isShowing() &&
            acceleratorOf(control->text()) == letter.toUpper()) {
            // A disabled button's letter is taken, and does nothing, as its click would.
            click(*control);
            return true;
        }
    }
    return false;
}

void Form::typeText(const QString& text) {
    for (const QChar key : text) {
        if (terminated_) {
            return;
        }
        pressKey(key);
    }
}

void Form::click(Control& control) {
    const InputScope input(*this);
    if (!terminated_) {
        control.userClick();
    }
}

void Form::dblClick(Control& control) {
    const InputScope input(*this);
    if (!terminated_) {
        control.userDblClick();
    }
}

void Form::dblClickForm() {
    const InputScope input(*this);
    if (!terminated_) {
        const auto handler = onDblClick;
        dispatch(QStringLiteral("FormDblClick"), handler);
    }
}

} // namespace ui
