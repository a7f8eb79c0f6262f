#include "common/Soundex.h"

namespace common {

namespace {

bool isAsciiLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isHOrW(QChar c) {
    const char16_t upper = isAsciiLetter(c) ? c.toUpper().unicode() : 0;
    return upper == u'H' || upper == u'W';
}

// 0 for vowels, Y, H, W and every character that is not a letter A to Z.
int digitOf(QChar c) {
    if (!isAsciiLetter(c)) {
        return 0;
    }
    switch (c.toUpper().unicode()) {
    case u'B':
    case u'F':
    case u'P':
    case u'V':
        return 1;
    case u'C':
    case u'G':
    case u'J':
    case u'K':
    case u'Q':
    case u'S':
    case u'X':
    case u'Z':
        return 2;
    case u'D':
    case u'T':
        return 3;
    case u'L':
        return 4;
    case u'M':
    case u'N':
        return 5;
    case u'R':
        return 6;
    default:
        return 0;
    }
}

} // namespace

QString Soundex(const QString& name, int length) {
    if (name.isEmpty()) {
        return {};
    }
    const QChar first = name.front();
    QString code(isAsciiLetter(first) ? first.toUpper() : first);
    // As in the classic code, a letter that sounds like the first one adds nothing.
    int previous = digitOf(first);
    for (qsizetype i = 1; i < name.size() && code.size() < length; ++i) {
        const int digit = digitOf(name[i]);
        if (digit > 0 && digit != previous) {
            code.append(QChar(u'0' + digit));
        }
        if (!isHOrW(name[i])) {
            previous = digit;
        }
    }
    return code.leftJustified(length, u'0', true);
}

} // namespace common
