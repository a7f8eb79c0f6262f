#pragma once

#include <QChar>

namespace ui::keys {

// The control characters that keys deliver to the handlers.
inline constexpr QChar Backspace{8};
inline constexpr QChar Tab{9};
inline constexpr QChar Enter{13};
inline constexpr QChar Esc{27};

} // namespace ui::keys

namespace ui {

// Keys that edit inside the focused edit box without typing a character: they reach no key
// handler, and only Delete and Undo change the text (its change handler then runs).
enum class EditKey {
    Left,
    Right,
    WordLeft,  // Ctrl+Left
    WordRight, // Ctrl+Right
    Home,      // start of the line (of the text in a one-line edit)
    End,       // end of the line
    Up,        // a memo's line above
    Down,      // a memo's line below
    TextStart, // Ctrl+Home
    TextEnd,   // Ctrl+End
    Delete,    // the selection, or else the character after the caret
    SelectAll,
    Undo, // the field's last edit; undoing again restores it
};

} // namespace ui
