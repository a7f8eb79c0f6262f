#include "common/Dates.h"

#include <QRegularExpression>

namespace common {

QDate parseDate(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch()) {
        return {};
    }
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

QString formatDate(const QDate& date) {
    if (!date.isValid()) {
        return {};
    }
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

bool ComparaDatas(const QString& a, const QString& b, DateRelation relation) {
    const QDate first = parseDate(a);
    const QDate second = parseDate(b);
    if (!first.isValid() || !second.isValid()) {
        return false;
    }
    switch (relation) {
    case DateRelation::Later:
        return first > second;
    case DateRelation::Earlier:
        return first < second;
    case DateRelation::LaterOrEqual:
        return first >= second;
    case DateRelation::EarlierOrEqual:
        return first <= second;
    case DateRelation::Different:
        return first != second;
    default:
        return false;
    }
}

QString MascaraDataTexto(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            digits.append(c);
        }
    }
    if (digits.size() > 4) {
        return digits.left(2) + u'/' + digits.mid(2, 2) + u'/' + digits.mid(4, 4);
    }
    if (digits.size() > 2) {
        return digits.left(2) + u'/' + digits.mid(2);
    }
    return digits;
}

bool isAcceptedDate(const QString& text) {
    const QDate date = parseDate(text);
    return date.isValid() && date >= QDate(1900, 1, 1);
}

} // namespace common
