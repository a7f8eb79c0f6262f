#include "gui/KeyTranslation.h"

#include "ui/Keys.h"

namespace gui {

namespace {

KeyInput characters(QChar key) {
    return {KeyInput::Kind::Characters, QString(key)};
}

} // namespace

KeyInput translateKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    using Kind = KeyInput::Kind;
    switch (key) {
    case Qt::Key_Tab:
        return {modifiers.testFlag(Qt::ShiftModifier) ? Kind::FocusPrevious : Kind::FocusNext, {}};
    case Qt::Key_Backtab:
        return {Kind::FocusPrevious, {}};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return characters(ui::keys::Enter);
    case Qt::Key_Escape:
        return characters(ui::keys::Esc);
    case Qt::Key_Backspace:
        return characters(ui::keys::Backspace);
    case Qt::Key_Up:
        return {Kind::RowUp, {}};
    case Qt::Key_Down:
        return {Kind::RowDown, {}};
    case Qt::Key_PageUp:
        return {Kind::PageUp, {}};
    case Qt::Key_PageDown:
        return {Kind::PageDown, {}};
    case Qt::Key_Home:
        return {Kind::FirstRow, {}};
    case Qt::Key_End:
        return {Kind::LastRow, {}};
    default:
        break;
    }
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return {};
    }
    QString typed;
    for (const QChar c : text) {
        if (c.isPrint()) {
            typed.append(c);
        }
    }
    if (typed.isEmpty()) {
        return {};
    }
    return {Kind::Characters, typed};
}

} // namespace gui
