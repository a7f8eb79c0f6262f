#include "ui/Edit.h"

#include "ui/Keys.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {

bool isMaskPlace(QChar c) {
    return c == u'9' || c == u'0';
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

Kind editKind(Kind kind, const QString& name) {
    if (!isTextEdit(kind)) {
        throw std::invalid_argument(("control " + name + " is not an edit kind").toStdString());
    }
    return kind;
}

} // namespace

Edit::Edit(Form& form, Kind kind, const QString& name, Control* parent)
    : Control(OwnClass{}, form, editKind(kind, name), name, parent) {}

// Upper case may lengthen a text ("ß" becomes "SS"): what grows beyond the maximum length is cut,
// so that the column behind the edit can still hold it.
void Edit::setText(const QString& text) {
    QString shown = text;
    if (charCase_ == CharCase::Upper) {
        shown = text.toUpper();
        if (maxLength_ > 0 && shown.size() > qMax(qsizetype(maxLength_), text.size())) {
            shown.truncate(qMax(qsizetype(maxLength_), text.size()));
        }
    }
    changeText(shown, false, static_cast<int>(shown.size()), static_cast<int>(shown.size()));
}

void Edit::setMaxLength(int length) {
    if (maxLength_ == length) {
        return;
    }
    maxLength_ = length;
    notify(Property::MaxLength);
}

void Edit::setCharCase(CharCase charCase) {
    if (charCase_ == charCase) {
        return;
    }
    charCase_ = charCase;
    notify(Property::CharCase);
}

void Edit::setMask(const QString& mask) {
    if (mask_ == mask) {
        return;
    }
    mask_ = mask;
    notify(Property::Mask);
}

QString Edit::maskPattern() const {
    return mask_.section(u';', 0, 0);
}

int Edit::maskPlaces() const {
    const QString pattern = maskPattern();
    return static_cast<int>(std::count_if(pattern.begin(), pattern.end(), isMaskPlace));
}

QString Edit::displayText() const {
    if (mask_.isEmpty()) {
        return text();
    }
    const QString blankSection = mask_.section(u';', 2, 2);
    const QChar blank = blankSection.isEmpty() ? QChar(u' ') : blankSection.front();
    const QString typed = text();
    QString shown;
    qsizetype next = 0;
    for (const QChar c : maskPattern()) {
        if (isMaskPlace(c)) {
            shown.append(next < typed.size() ? typed[next] : blank);
            ++next;
        } else {
            shown.append(c);
        }
    }
    return shown;
}

QString Edit::selectedText() const {
    return text().mid(selectionStart(), selectionEnd() - selectionStart());
}

bool Edit::isAllSelected() const {
    return !text().isEmpty() && selectionStart() == 0 && selectionEnd() == text().size();
}

void Edit::selectAll() {
    changeSelection(0, static_cast<int>(text().size()));
}

void Edit::moveCaretToEnd() {
    const int end = static_cast<int>(text().size());
    changeSelection(end, end);
}

void Edit::setCaret(int position, bool extend) {
    const int caret = std::clamp(position, 0, static_cast<int>(text().size()));
    changeSelection(extend ? anchor_ : caret, caret);
}

void Edit::changeSelection(int anchor, int caret) {
    const int size = static_cast<int>(text().size());
    anchor = std::clamp(anchor, 0, size);
    caret = std::clamp(caret, 0, size);
    if (anchor == anchor_ && caret == caret_) {
        return;
    }
    anchor_ = anchor;
    caret_ = caret;
    notify(Property::Selection);
}

int Edit::displayPosition(int position) const {
    position = std::clamp(position, 0, static_cast<int>(text().size()));
    if (kind() == Kind::Memo) {
        return position - static_cast<int>(text().left(position).count(QStringLiteral("\r\n")));
    }
    if (mask_.isEmpty()) {
        return position;
    }
    const QString pattern = maskPattern();
    int places = 0;
    for (int i = 0; i < pattern.size(); ++i) {
        if (isMaskPlace(pattern[i]) && places++ == position) {
            return i;
        }
    }
    return static_cast<int>(pattern.size());
}

int Edit::textPosition(int displayPosition) const {
    const QString current = text();
    if (kind() == Kind::Memo) {
        int shown = 0;
        int position = 0;
        while (position < current.size() && shown < displayPosition) {
            position += current.mid(position, 2) == QLatin1String("\r\n") ? 2 : 1;
            ++shown;
        }
        return position;
    }
    if (mask_.isEmpty()) {
        return std::clamp(displayPosition, 0, static_cast<int>(current.size()));
    }
    const QString pattern = maskPattern();
    const int before = static_cast<int>(std::count_if(
        pattern.begin(),
        pattern.begin() + qBound(0, displayPosition, static_cast<int>(pattern.size())),
        isMaskPlace));
    return qMin(before, static_cast<int>(current.size()));
}

void Edit::bind(data::RecordBuffer* buffer, const QString& column) {
    link_.bind(buffer, column, [this] { refreshFromColumn(); });
    notify(Property::Binding);
}

void Edit::unbind() {
    link_.unbind();
    notify(Property::Binding);
}

bool Edit::acceptsTyping() const {
    return !isReadOnly() && (!link_.isBound() || link_.isWritable());
}

QChar Edit::converted(QChar key) const {
    return charCase_ == CharCase::Upper ? key.toUpper() : key;
}

void Edit::applyKey(QChar key) {
    if (key == keys::Backspace) {
        erase(false);
        return;
    }
    QString typed;
    if (key == keys::Enter && kind() == Kind::Memo) {
        typed = QStringLiteral("\r\n");
    } else if (key.unicode() >= 32 && key.unicode() != 127) {
        typed = converted(key);
    } else {
        return;
    }
    int limit = maxLength_;
    if (!mask_.isEmpty()) {
        if (!isAsciiDigit(key)) {
            return;
        }
        limit = limit > 0 ? qMin(limit, maskPlaces()) : maskPlaces();
        // Without places the mask takes nothing, and 0 would read as "no limit".
        if (limit == 0) {
            return;
        }
    }
    const qsizetype kept = text().size() - (selectionEnd() - selectionStart());
    if (limit > 0 && kept + typed.size() > limit) {
        return;
    }
    replaceByUser(selectionStart(), selectionEnd(), typed, LastEdit::Typing);
}

void Edit::focusReceived() {
    undo_.reset();
    lastEdit_ = LastEdit::None;
    if (kind() != Kind::Memo) {
        selectAll();
    }
}

void Edit::changeText(const QString& text, bool fromColumn, int anchor, int caret) {
    if (text == this->text()) {
        return;
    }
    // The view draws the caret with the text.
    anchor_ = std::clamp(anchor, 0, static_cast<int>(text.size()));
    caret_ = std::clamp(caret, 0, static_cast<int>(text.size()));
    storeText(text);
    if (!fromColumn) {
        link_.write(text.isEmpty() ? data::Value() : data::Value(text));
    }
    run(QStringLiteral("Change"), onChange);
}

void Edit::refreshFromColumn() {
    const QString value = link_.read().value_or(QString());
    changeText(value, true, static_cast<int>(value.size()), static_cast<int>(value.size()));
}

} // namespace ui
