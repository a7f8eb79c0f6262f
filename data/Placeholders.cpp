#include "data/Placeholders.h"

#include "data/Connection.h"

#include <algorithm>

namespace data {

namespace {

bool isIdentifierStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}

bool isNameChar(QChar c) {
    return isIdentifierStart(c) || c.isDigit();
}

// Inside an identifier a '$' is an ordinary character.
bool isIdentifierChar(QChar c) {
    return isNameChar(c) || c == QLatin1Char('$');
}

// Scans a statement and tells where each piece that may not be touched ends.
class Scanner {
public:
    explicit Scanner(const QString& sql) : s_(sql) {}

    // The end of the quoted literal, identifier, dollar quote or comment that starts at i, or i
    // when none starts there.
    qsizetype skipProtected(qsizetype i) const {
        const QChar c = s_[i];
        if (c == QLatin1Char('\'')) {
            return endOfQuoted(i, QLatin1Char('\''), startsEscapeString(i));
        }
        if (c == QLatin1Char('"')) {
            return endOfQuoted(i, QLatin1Char('"'), false);
        }
        if (c == QLatin1Char('-') && at(i + 1) == QLatin1Char('-')) {
            const qsizetype end = s_.indexOf(QLatin1Char('\n'), i);
            return end < 0 ? s_.size() : end;
        }
        if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('*')) {
            return endOfBlockComment(i);
        }
        if (c == QLatin1Char('$') && (i == 0 || !isIdentifierChar(s_[i - 1]))) {
            return endOfDollarQuote(i);
        }
        return i;
    }

    QChar at(qsizetype i) const { return i < s_.size() ? s_[i] : QChar(); }

private:
    // E'...' strings take backslash escapes.
    bool startsEscapeString(qsizetype quote) const {
        return quote > 0 &&
               (s_[quote - 1] == QLatin1Char('E') || s_[quote - 1] == QLatin1Char('e')) &&
               (quote == 1 || !isIdentifierChar(s_[quote - 2]));
    }

    qsizetype endOfQuoted(qsizetype i, QChar quote, bool backslashEscapes) const {
        for (qsizetype j = i + 1; j < s_.size(); ++j) {
            if (backslashEscapes && s_[j] == QLatin1Char('\\')) {
                ++j;
            } else if (s_[j] == quote) {
                if (at(j + 1) != quote) {
                    return j + 1;
                }
                ++j;
            }
        }
        return s_.size();
    }

    qsizetype endOfBlockComment(qsizetype i) const {
        int depth = 0;
        for (qsizetype j = i; j + 1 < s_.size(); ++j) {
            if (s_[j] == QLatin1Char('/') && s_[j + 1] == QLatin1Char('*')) {
                ++depth;
                ++j;
            } else if (s_[j] == QLatin1Char('*') && s_[j + 1] == QLatin1Char('/')) {
                ++j;
                if (--depth == 0) {
                    return j + 1;
                }
            }
        }
        return s_.size();
    }

    qsizetype endOfDollarQuote(qsizetype i) const {
        qsizetype j = i + 1;
        if (j < s_.size() && isIdentifierStart(s_[j])) {
            while (j < s_.size() && isNameChar(s_[j])) {
                ++j;
            }
        }
        if (at(j) != QLatin1Char('$')) {
            return i; // $1 and the like
        }
        const QString tag = s_.mid(i, j - i + 1);
        const qsizetype close = s_.indexOf(tag, j + 1);
        return close < 0 ? s_.size() : close + tag.size();
    }

    const QString& s_;
};

} // namespace

BoundStatement bindPlaceholders(const QString& sql, const QList<QPair<QString, Value>>& values) {
    BoundStatement bound;
    QStringList names;
    const Scanner scanner(sql);
    bound.sql.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        const qsizetype skipped = scanner.skipProtected(i);
        if (skipped > i) {
            bound.sql += QStringView(sql).mid(i, skipped - i);
            i = skipped;
            continue;
        }
        const QChar c = sql[i];
        if (c == QLatin1Char(':') && scanner.at(i + 1) == QLatin1Char(':')) {
            bound.sql += QLatin1String("::");
            i += 2;
            continue;
        }
        if (c != QLatin1Char(':') || !isIdentifierStart(scanner.at(i + 1))) {
            bound.sql += c;
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < sql.size() && isNameChar(sql[end])) {
            ++end;
        }
        const QString name = sql.mid(i + 1, end - i - 1);
        qsizetype number = names.indexOf(name.toCaseFolded());
        if (number < 0) {
            const auto found = std::find_if(values.begin(), values.end(), [&](const auto& v) {
                return v.first.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (found == values.end()) {
                throw DatabaseError(QStringLiteral("parameter :%1 has no value").arg(name));
            }
            names.append(name.toCaseFolded());
            bound.params.append(found->second);
            number = names.size() - 1;
        }
        bound.sql += QLatin1Char('$') + QString::number(number + 1);
        i = end;
    }
    return bound;
}

} // namespace data
