#include "common/Scrambler.h"

namespace common {

namespace {

constexpr char16_t kAlphabet[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kAlphabetSize = 62;

// 1-based position in the alphabet, 0 when absent.
int alphabetPosition(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z') {
        return u - u'A' + 1;
    }
    if (u >= u'a' && u <= u'z') {
        return u - u'a' + 27;
    }
    if (u >= u'0' && u <= u'9') {
        return u - u'0' + 53;
    }
    return 0;
}

// shift(p, k, n) gives the 0-based target position for the character at alphabet position p and
// text position k of a text of n characters.
template <typename Shift> QString transform(const QString& text, Shift shift) {
    const int n = static_cast<int>(text.size());
    QString result = text;
    for (int k = 1; k <= n; ++k) {
        const int p = alphabetPosition(text[k - 1]);
        if (p == 0) {
            continue;
        }
        const int target = ((shift(p, k, n) % kAlphabetSize) + kAlphabetSize) % kAlphabetSize;
        result[k - 1] = QChar(kAlphabet[target]);
    }
    return result;
}

} // namespace

QString Criptografa(const QString& text) {
    return transform(text, [](int p, int k, int n) { return p + k + n - 1; });
}

QString Descriptografa(const QString& text) {
    return transform(text, [](int p, int k, int n) { return p - k - n - 1; });
}

} // namespace common
