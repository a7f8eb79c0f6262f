#include "data/ServerDates.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace data {

namespace {

bool isDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

QString dayMonthYear(QStringView day, QStringView month, QStringView year) {
    return day.toString() + QLatin1Char('/') + month.toString() + QLatin1Char('/') +
           year.toString();
}

// "Wed Dec 17 07:37:16 1997" (or "Wed 17 Dec ..." in DMY order): the Postgres style of a
// timestamp, the one form that spells the month.
QString fromPostgresTimestamp(const QString& text) {
    static const std::array<QStringView, 12> months{u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                                    u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
    QString day, month, year, time;
    for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto named = std::find(months.begin(), months.end(), QStringView(token));
        if (named != months.end()) {
            month = QStringLiteral("%1").arg(named - months.begin() + 1, 2, 10, QChar(u'0'));
        } else if (token.contains(QLatin1Char(':'))) {
            time = token;
        } else if (isDigits(token) && token.size() <= 2) {
            day = token.rightJustified(2, QLatin1Char('0'));
        } else if (isDigits(token) && token.size() >= 4) {
            year = token;
        }
    }
    if (day.isEmpty() || month.isEmpty() || year.isEmpty()) {
        return text;
    }
    const QString date = dayMonthYear(day, month, year);
    return time.isEmpty() ? date : date + QLatin1Char(' ') + time;
}

bool isSeparator(QChar c) {
    return c == u'/' || c == u'-' || c == u'.';
}

} // namespace

ServerDateStyle ServerDateStyle::fromSetting(const QString& setting) {
    ServerDateStyle style;
    const QString upper = setting.toUpper();
    if (upper.contains(QLatin1String("SQL"))) {
        style.output = Output::Sql;
    } else if (upper.contains(QLatin1String("POSTGRES"))) {
        style.output = Output::Postgres;
    } else if (upper.contains(QLatin1String("GERMAN"))) {
        style.output = Output::German;
    }
    style.dayFirst = upper.contains(QLatin1String("DMY")) || style.output == Output::German;
    return style;
}

QString programDate(const QString& serverText, ServerDateStyle style) {
    const QStringView text(serverText);
    if (text.size() >= 10 && text[4] == u'-' && text[7] == u'-' && isDigits(text.left(4))) {
        return dayMonthYear(text.mid(8, 2), text.mid(5, 2), text.left(4)) + text.mid(10).toString();
    }
    if (text.size() >= 10 && isSeparator(text[2]) && text[5] == text[2]) {
        const QStringView first = text.left(2);
        const QStringView second = text.mid(3, 2);
        return (style.dayFirst ? dayMonthYear(first, second, text.mid(6, 4))
                               : dayMonthYear(second, first, text.mid(6, 4))) +
               text.mid(10).toString();
    }
    if (style.output == ServerDateStyle::Output::Postgres) {
        return fromPostgresTimestamp(serverText);
    }
    return serverText;
}

Value serverDate(const Value& programText) {
    if (!programText) {
        return programText;
    }
    const QStringView text(*programText);
    if (text.size() < 10 || text[2] != u'/' || text[5] != u'/' || !isDigits(text.left(2)) ||
        !isDigits(text.mid(3, 2)) || !isDigits(text.mid(6, 4)) ||
        (text.size() > 10 && text[10] != u' ')) {
        return programText;
    }
    return text.mid(6, 4).toString() + QLatin1Char('-') + text.mid(3, 2).toString() +
           QLatin1Char('-') + text.left(2).toString() + text.mid(10).toString();
}

} // namespace data
