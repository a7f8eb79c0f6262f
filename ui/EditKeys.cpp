#include "ui/Edit.h"

#include <algorithm>

namespace ui {

namespace {

const QString LineBreak = QStringLiteral("\r\n");

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// The start of the line that holds the position, in a text whose lines end in "\r\n".
int lineStart(const QString& text, int position) {
    const qsizetype found = position > 0 ? text.lastIndexOf(LineBreak, position - 1) : -1;
    // A position between '\r' and '\n' belongs to the line that the break ends.
    if (found >= 0 && found + 1 == position) {
        return lineStart(text, static_cast<int>(found));
    }
    return found < 0 ? 0 : static_cast<int>(found) + 2;
}

int lineEnd(const QString& text, int position) {
    const qsizetype found = text.indexOf(LineBreak, position);
    return found < 0 ? static_cast<int>(text.size()) : static_cast<int>(found);
}

} // namespace

void Edit::applyEditKey(EditKey key, bool extend) {
    if (key != EditKey::Delete && key != EditKey::Undo) {
        lastEdit_ = LastEdit::None;
    }
    switch (key) {
    case EditKey::Delete:
        erase(true);
        return;
    case EditKey::SelectAll:
        selectAll();
        return;
    case EditKey::Undo:
        undo();
        return;
    default:
        break;
    }
    if ((key == EditKey::Up || key == EditKey::Down) && kind() != Kind::Memo) {
        return;
    }
    // Left and Right close a selection at its own edge, as desktop edits do.
    if (!extend && hasSelection() && (key == EditKey::Left || key == EditKey::Right)) {
        setCaret(key == EditKey::Left ? selectionStart() : selectionEnd());
        return;
    }
    setCaret(movedCaret(key), extend);
}

int Edit::movedCaret(EditKey key) const {
    const QString current = text();
    const int size = static_cast<int>(current.size());
    const bool memo = kind() == Kind::Memo;
    int position = caret_;
    switch (key) {
    case EditKey::Left:
        return qMax(0, position -
                           (position >= 2 && current.mid(position - 2, 2) == LineBreak ? 2 : 1));
    case EditKey::Right:
        return qMin(size, position + (current.mid(position, 2) == LineBreak ? 2 : 1));
    case EditKey::WordLeft:
        while (position > 0 && !isWordCharacter(current[position - 1])) {
            --position;
        }
        while (position > 0 && isWordCharacter(current[position - 1])) {
            --position;
        }
        return position;
    case EditKey::WordRight:
        while (position < size && isWordCharacter(current[position])) {
            ++position;
        }
        while (position < size && !isWordCharacter(current[position])) {
            ++position;
        }
        return position;
    case EditKey::Home:
        return memo ? lineStart(current, position) : 0;
    case EditKey::End:
        return memo ? lineEnd(current, position) : size;
    case EditKey::TextStart:
        return 0;
    case EditKey::TextEnd:
        return size;
    case EditKey::Up:
    case EditKey::Down: {
        // The same column of the line above or below, or that line's end when it is shorter.
        const int start = lineStart(current, position);
        const int column = position - start;
        int target = 0;
        if (key == EditKey::Up) {
            if (start == 0) {
                return 0;
            }
            target = lineStart(current, start - 2);
        } else {
            const int end = lineEnd(current, position);
            if (end == size) {
                return size;
            }
            target = end + 2;
        }
        return qMin(target + column, lineEnd(current, target));
    }
    default:
        return position;
    }
}

void Edit::selectWordAt(int position) {
    const QString current = text();
    int start = std::clamp(position, 0, static_cast<int>(current.size()));
    int end = start;
    while (start > 0 && isWordCharacter(current[start - 1])) {
        --start;
    }
    while (end < current.size() && isWordCharacter(current[end])) {
        ++end;
    }
    changeSelection(start, end);
    lastEdit_ = LastEdit::None;
}

bool Edit::replaceByUser(int from, int to, const QString& with, LastEdit edit) {
    if (!acceptsTyping()) {
        return false;
    }
    QString next = text();
    next.replace(from, to - from, with);
    if (next == text()) {
        return false;
    }
    // A run goes on at the caret where the last key of the same kind left it.
    const bool continuesRun = edit != LastEdit::Other && edit == lastEdit_ && !hasSelection() &&
                              (edit == LastEdit::DeletingBackward ? to : from) == caret_;
    if (pasting_) {
        if (!pasteRemembered_) {
            undo_ = State{text(), anchor_, caret_};
            pasteRemembered_ = true;
        }
    } else if (!continuesRun) {
        undo_ = State{text(), anchor_, caret_};
    }
    const int caret = from + static_cast<int>(with.size());
    changeText(next, false, caret, caret);
    lastEdit_ = pasting_ ? LastEdit::Other : edit;
    return true;
}

void Edit::erase(bool forward) {
    int from = selectionStart();
    int to = selectionEnd();
    if (from == to) {
        const QString current = text();
        if (forward) {
            to = qMin(static_cast<int>(current.size()),
                      from + (current.mid(from, 2) == LineBreak ? 2 : 1));
        } else {
            from = qMax(0, to - (to >= 2 && current.mid(to - 2, 2) == LineBreak ? 2 : 1));
        }
    }
    if (from < to) {
        replaceByUser(from, to, QString(),
                      !hasSelection()
                          ? (forward ? LastEdit::DeletingForward : LastEdit::DeletingBackward)
                          : LastEdit::Other);
    }
}

void Edit::undo() {
    if (!undo_ || !acceptsTyping()) {
        return;
    }
    const State before = *undo_;
    undo_ = State{text(), anchor_, caret_};
    lastEdit_ = LastEdit::Other;
    if (before.text == text()) {
        changeSelection(before.anchor, before.caret);
        return;
    }
    changeText(before.text, false, before.anchor, before.caret);
}

QString Edit::cut() {
    const QString taken = selectedText();
    if (taken.isEmpty() ||
        !replaceByUser(selectionStart(), selectionEnd(), QString(), LastEdit::Other)) {
        return QString();
    }
    return taken;
}

// A memo takes the lines as Enter keys; a one-line edit the first line. Other control
// characters (a tab) would be keys of their own and are dropped.
QString Edit::keysOfPaste(const QString& text) const {
    QString lines = text;
    lines.replace(LineBreak, QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    if (kind() != Kind::Memo) {
        lines = lines.section(u'\n', 0, 0);
    }
    QString keys;
    for (const QChar c : std::as_const(lines)) {
        if (c == u'\n') {
            keys.append(keys::Enter);
        } else if (c.unicode() >= 32 && c.unicode() != 127) {
            keys.append(c);
        }
    }
    return keys;
}

void Edit::beginPaste() {
    pasting_ = true;
    pasteRemembered_ = false;
}

void Edit::endPaste() {
    pasting_ = false;
}

} // namespace ui
