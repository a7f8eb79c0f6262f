#pragma once

#include "ui/ColumnLink.h"
#include "ui/Control.h"

namespace ui {

enum class CharCase { Normal, Upper };

// An edit box: plain (Kind::Edit), masked (Kind::MaskedEdit), data-bound (Kind::DBEdit) or
// multi-line (Kind::Memo). Any of them may be bound to a column of a record buffer.
//
// Text set by code or typed is converted to upper case when CharCase is Upper; the maximum length
// limits typing only, as in desktop edits. Every change of the text, typed, set by code or coming
// from the bound column, runs onChange.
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

    // The whole text is selected (the caret is at the end otherwise).
    bool isAllSelected() const { return allSelected_; }
    void selectAll();
    void moveCaretToEnd();

    void bind(data::RecordBuffer* buffer, const QString& column);
    void unbind();
    bool isBound() const { return link_.isBound(); }
    data::RecordBuffer* boundBuffer() const { return link_.buffer(); }
    QString boundColumn() const { return link_.column(); }

protected:
    void applyKey(QChar key) override;
    void focusReceived() override;

private:
    QString maskPattern() const;
    int maskPlaces() const;
    bool acceptsTyping() const;
    QChar converted(QChar key) const;
    // Keeps the text, clears the selection, writes the column unless the text came from it, and
    // runs onChange; nothing when the text is unchanged.
    void changeText(const QString& text, bool fromColumn);
    void refreshFromColumn();

    int maxLength_ = 0;
    CharCase charCase_ = CharCase::Normal;
    QString mask_;
    bool allSelected_ = false;
    ColumnLink link_;
};

} // namespace ui
