#pragma once

#include "ui/ColumnLink.h"
#include "ui/Control.h"
#include "ui/Keys.h"

#include <optional>

namespace ui {

enum class CharCase { Normal, Upper };

// An edit box: plain (Kind::Edit), masked (Kind::MaskedEdit), data-bound (Kind::DBEdit) or
// multi-line (Kind::Memo). Any of them may be bound to a column of a record buffer.
//
// Text set by code or typed is converted to upper case when CharCase is Upper; the maximum length
// limits typing only, as in desktop edits. Every change of the text, typed, set by code or coming
// from the bound column, runs onChange.
//
// Editing happens at the caret, as in a desktop edit box: a typed character replaces the
// selection or goes in at the caret, Backspace and Delete take the selection or the character
// before or after it, and the edit keys (EditKey) move the caret and extend the selection. A
// text set by code puts the caret at its end. Undo takes back the field's last edit (a run of
// typed characters, a paste, a cut, a deletion) and undoing again restores it; the field forgets
// it when it receives the focus.
//
// A bound edit shows its column of the buffer's current row (NULL and "no row" show as the empty
// text) and writes every text typed or set by code back into it, the empty text as NULL; writing
// into a browsing buffer starts its edit. While the buffer is closed (or lacks the column), a
// bound edit refuses typed keys like a read-only one.
class Edit : public Control {
    Q_OBJECT
public:
    Edit(Form& form, Kind kind, const QString& name, Control* parent = nullptr);

    void setText(const QString& text) override;

    int maxLength() const { return maxLength_; }
    void setMaxLength(int length); // 0: no limit
    CharCase charCase() const { return charCase_; }
    void setCharCase(CharCase charCase);

    // Masked edit: "99.999-999;0; " takes digits into the '9' and '0' places; the text holds the
    // typed characters without the literals, and typing stops when every place is filled.
    QString mask() const { return mask_; }
    void setMask(const QString& mask);
    // The text with the mask's literals and blanks in the places not filled yet.
    QString displayText() const;

    // Caret and selection, as positions in text() (a masked edit's typed characters; a memo's
    // line break "\r\n" counts two). The selection runs from the anchor to the caret.
    int caret() const { return caret_; }
    int anchor() const { return anchor_; }
    int selectionStart() const { return qMin(anchor_, caret_); }
    int selectionEnd() const { return qMax(anchor_, caret_); }
    bool hasSelection() const { return anchor_ != caret_; }
    QString selectedText() const;
    // The whole of a text that is not empty is selected.
    bool isAllSelected() const;
    void selectAll();
    // No selection, the caret at the end.
    void moveCaretToEnd();
    // The caret at the position; with extend the selection grows from the anchor to it (the
    // mouse dragged, a click with Shift).
    void setCaret(int position, bool extend = false);
    // The word at the position selected (a double click).
    void selectWordAt(int position);

    // Positions in the text the view shows (displayText(), a memo's line break as one
    // character) and back.
    int displayPosition(int position) const;
    int textPosition(int displayPosition) const;

    void bind(data::RecordBuffer* buffer, const QString& column);
    void unbind();
    bool isBound() const { return link_.isBound(); }
    data::RecordBuffer* boundBuffer() const { return link_.buffer(); }
    QString boundColumn() const { return link_.column(); }

protected:
    void applyKey(QChar key) override;
    void focusReceived() override;

private:
    friend class Form;

    // What the last edit of the field was: a run of typed characters, or of Delete or Backspace
    // presses, grows one undo step.
    enum class LastEdit { None, Typing, DeletingForward, DeletingBackward, Other };
    struct State {
        QString text;
        int anchor = 0;
        int caret = 0;
    };

    QString maskPattern() const;
    int maskPlaces() const;
    bool acceptsTyping() const;
    QChar converted(QChar key) const;
    // Keeps the text with the selection given (positions in the new text), writes the column
    // unless the text came from it, and runs onChange; nothing when the text is unchanged.
    void changeText(const QString& text, bool fromColumn, int anchor, int caret);
    void changeSelection(int anchor, int caret);
    void refreshFromColumn();

    // Editing (EditKeys.cpp): the edit keys, the text between two positions replaced by the
    // user, and the keys a pasted text is typed as.
    void applyEditKey(EditKey key, bool extend);
    int movedCaret(EditKey key) const;
    bool replaceByUser(int from, int to, const QString& with, LastEdit edit);
    void erase(bool forward);
    void undo();
    QString cut();
    QString keysOfPaste(const QString& text) const;
    // A paste is one edit however many keys it types.
    void beginPaste();
    void endPaste();

    int maxLength_ = 0;
    CharCase charCase_ = CharCase::Normal;
    QString mask_;
    int anchor_ = 0;
    int caret_ = 0;
    std::optional<State> undo_;
    LastEdit lastEdit_ = LastEdit::None;
    bool pasting_ = false;
    bool pasteRemembered_ = false;
    ColumnLink link_;
};

} // namespace ui
