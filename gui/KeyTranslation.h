#pragma once

#include <QString>
#include <Qt>

namespace gui {

// What a key pressed on the window means to the form.
struct KeyInput {
    enum class Kind {
        None,          // nothing reaches the form
        FocusNext,     // Tab
        FocusPrevious, // Shift+Tab
        Characters,    // each character goes to Form::pressKey
        RowUp,         // row moves of a data grid
        RowDown,
        PageUp,
        PageDown,
        FirstRow,
        LastRow,
    };
    Kind kind = Kind::None;
    QString characters;
};

// Enter, Esc and Backspace become the control characters 13, 27 and 8; a printable text typed
// without Ctrl, Alt or Meta becomes its characters. Other keys (arrows, function keys, Delete,
// shortcuts) reach no handler, except the row moves that a grid uses.
KeyInput translateKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

} // namespace gui
