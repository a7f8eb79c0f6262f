#include "ui/Form.h"
#include "ui/Keys.h"

#include <QPointer>

namespace ui {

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
    const QChar pressed = key;
    if (key == keys::Tab) {
        focusNext(true);
    } else {
        // The key belongs to the control focused when it was pressed, even if a handler moves
        // the focus meanwhile.
        const QPointer<Control> target = focused_;
        if (keyPreview_ && onKeyPress) {
            const auto handler = onKeyPress;
            dispatch(QStringLiteral("FormKeyPress"), [&] { handler(key); });
        }
        if (!key.isNull() && !terminated_ && target && target->onKeyPress) {
            const auto handler = target->onKeyPress;
            dispatch(target->handlerName(QStringLiteral("KeyPress")), [&] { handler(key); });
        }
        if (!key.isNull() && !terminated_ && target) {
            dispatch(target->handlerName(QStringLiteral("Typing")), [&] { target->applyKey(key); });
        }
    }
    if (!terminated_ && focused_ != nullptr && focused_->onKeyUp) {
        const auto handler = focused_->onKeyUp;
        dispatch(focused_->handlerName(QStringLiteral("KeyUp")), [&] { handler(pressed); });
    }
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
