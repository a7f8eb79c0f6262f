#include "gui/KeyTranslation.h"

#include <QKeySequence>
#include <QList>

namespace gui {

namespace {

using Kind = KeyInput::Kind;

KeyInput characters(QChar key) {
    return {Kind::Characters, QString(key), std::nullopt, false};
}

KeyInput editing(Kind kind, ui::EditKey key, bool extend) {
    return {kind, {}, key, extend};
}

bool isStandard(QKeySequence::StandardKey standard, int key, Qt::KeyboardModifiers modifiers) {
    const QKeyCombination pressed(modifiers & ~Qt::KeypadModifier, Qt::Key(key));
    for (const QKeySequence& binding : QKeySequence::keyBindings(standard)) {
        if (binding.count() == 1 && binding[0] == pressed) {
            return true;
        }
    }
    return false;
}

// The caret and row keys; Ctrl moves by words, or to the ends of the whole text.
std::optional<KeyInput> navigation(int key, bool shift, bool control) {
    using ui::EditKey;
    switch (key) {
    case Qt::Key_Left:
        return editing(Kind::Edit, control ? EditKey::WordLeft : EditKey::Left, shift);
    case Qt::Key_Right:
        return editing(Kind::Edit, control ? EditKey::WordRight : EditKey::Right, shift);
    case Qt::Key_Up:
        return editing(Kind::RowUp, EditKey::Up, shift);
    case Qt::Key_Down:
        return editing(Kind::RowDown, EditKey::Down, shift);
    case Qt::Key_PageUp:
        return KeyInput{Kind::PageUp, {}, std::nullopt, false};
    case Qt::Key_PageDown:
        return KeyInput{Kind::PageDown, {}, std::nullopt, false};
    case Qt::Key_Home:
        return editing(Kind::FirstRow, control ? EditKey::TextStart : EditKey::Home, shift);
    case Qt::Key_End:
        return editing(Kind::LastRow, control ? EditKey::TextEnd : EditKey::End, shift);
    default:
        return std::nullopt;
    }
}

} // namespace

KeyInput translateKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    switch (key) {
    case Qt::Key_Tab:
        return {modifiers.testFlag(Qt::ShiftModifier) ? Kind::FocusPrevious : Kind::FocusNext,
                {},
                std::nullopt,
                false};
    case Qt::Key_Backtab:
        return {Kind::FocusPrevious, {}, std::nullopt, false};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return characters(ui::keys::Enter);
    case Qt::Key_Escape:
        return characters(ui::keys::Esc);
    case Qt::Key_Backspace:
        return characters(ui::keys::Backspace);
    default:
        break;
    }
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool meta = modifiers.testFlag(Qt::MetaModifier);
    if (!alt && !meta) {
        if (const auto moved = navigation(key, shift, control)) {
            return *moved;
        }
    }
    const std::pair<QKeySequence::StandardKey, KeyInput> standards[] = {
        {QKeySequence::Copy, {Kind::Copy, {}, std::nullopt, false}},
        {QKeySequence::Cut, {Kind::Cut, {}, std::nullopt, false}},
        {QKeySequence::Paste, {Kind::Paste, {}, std::nullopt, false}},
        {QKeySequence::SelectAll, editing(Kind::Edit, ui::EditKey::SelectAll, false)},
        {QKeySequence::Undo, editing(Kind::Edit, ui::EditKey::Undo, false)},
        {QKeySequence::Redo, editing(Kind::Edit, ui::EditKey::Undo, false)},
        {QKeySequence::Delete, editing(Kind::Edit, ui::EditKey::Delete, false)},
    };
    for (const auto& [standard, input] : standards) {
        if (isStandard(standard, key, modifiers)) {
            return input;
        }
    }
    if (alt && !control && !meta) {
        const bool letterOrDigit =
            (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
        return letterOrDigit ? KeyInput{Kind::Accelerator, QString(QChar(key)), std::nullopt, false}
                             : KeyInput{};
    }
    if (control || alt || meta) {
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
    return {Kind::Characters, typed, std::nullopt, false};
}

} // namespace gui
