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
    if (charCase_ != CharCase::Upper) {
        changeText(text, false);
        return;
    }
    QString upper = text.toUpper();
    if (maxLength_ > 0 && upper.size() > qMax(qsizetype(maxLength_), text.size())) {
        upper.truncate(qMax(qsizetype(maxLength_), text.size()));
    }
    changeText(upper, false);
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

void Edit::selectAll() {
    if (allSelected_) {
        return;
    }
    allSelected_ = true;
    notify(Property::Selection);
}

void Edit::moveCaretToEnd() {
    if (!allSelected_) {
        return;
    }
    allSelected_ = false;
    notify(Property::Selection);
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
        if (acceptsTyping()) {
            QString remaining = allSelected_ ? QString() : text();
            remaining.chop(remaining.endsWith(QStringLiteral("\r\n")) ? 2 : 1);
            changeText(remaining, false);
            moveCaretToEnd();
        }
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
    if (!acceptsTyping()) {
        return;
    }
    const QString kept = allSelected_ ? QString() : text();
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
    if (limit > 0 && kept.size() + typed.size() > limit) {
        return;
    }
    changeText(kept + typed, false);
    moveCaretToEnd();
}

void Edit::focusReceived() {
    if (kind() != Kind::Memo) {
        selectAll();
    }
}

void Edit::changeText(const QString& text, bool fromColumn) {
    if (!storeText(text)) {
        return;
    }
    moveCaretToEnd();
    if (!fromColumn) {
        link_.write(text.isEmpty() ? data::Value() : data::Value(text));
    }
    run(QStringLiteral("Change"), onChange);
}

void Edit::refreshFromColumn() {
    changeText(link_.read().value_or(QString()), true);
}

} // namespace ui
