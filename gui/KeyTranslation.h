#pragma once

#include "ui/Keys.h"

#include <QString>
#include <Qt>
#include <optional>

namespace gui {

// What a key pressed on the window means to the form.
struct KeyInput {
    enum class Kind {
        None,          // nothing reaches the form
        FocusNext,     // Tab
        FocusPrevious, // Shift+Tab
        Characters,    // each character goes to Form::pressKey
        RowUp,         // row moves of a data grid, and the edit key of an edit box
        RowDown,
        PageUp,
        PageDown,
        FirstRow,
        LastRow,
        Edit, // an edit key of the focused edit box only
        Copy, // the clipboard
        Cut,
        Paste,
        Accelerator, // Alt and a letter: characters holds the letter, upper case
    };
    Kind kind = Kind::None;
    QString characters{};
    std::optional<ui::EditKey> editKey{}; // what the key does in an edit box
    bool extend = false;                  // Shift held: the selection grows
};

// Enter, Esc and Backspace become the control characters 13, 27 and 8; a printable text typed
// without Ctrl, Alt or Meta becomes its characters. The arrows, Home, End and Delete, with Shift
// and Ctrl, and the platform's keys for select all, undo, copy, cut and paste edit inside an
// edit box; Up, Down, PageUp, PageDown, Home and End also move a grid's row. Alt and a letter or
// digit is an accelerator. Other keys (function keys, other shortcuts) reach no handler.
KeyInput translateKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

} // namespace gui
