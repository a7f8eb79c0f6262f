#include "ui/Colors.h"
#include "ui/Form.h"
#include "ui/Services.h"

namespace ui {

void Form::installHighlighter() {
    if (highlighter_) {
        return;
    }
    highlighter_ = true;
    highlighterConnection_ = connect(this, &Form::focusChanged, this, [this] {
        dispatch(QStringLiteral("ActiveControlChange"), [this] { highlight(); });
    });
}

void Form::removeHighlighter() {
    if (!highlighter_) {
        return;
    }
    disconnect(highlighterConnection_);
    highlighter_ = false;
}

void Form::highlight() {
    const QList<Control*> all = controls_;
    for (Control* control : all) {
        if (isTextEdit(control->kind())) {
            const int color = control == focused_ ? HighlightFocused : HighlightOther;
            SetaPropriedade(*control, QStringLiteral("Color"), QString::number(color));
        }
    }
}

} // namespace ui
