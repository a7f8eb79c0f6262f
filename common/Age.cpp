#include "common/Dates.h"

namespace common {

namespace {

// February counts 29 days whenever the reference year is divisible by 4: the stored ages of the
// wider system were computed this way.
int monthLength(int month, int referenceYear) {
    switch (month) {
    case 2:
        return referenceYear % 4 == 0 ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

} // namespace

QString CalculaIdade(const QString& birth, const QString& symptoms, const QString& notification) {
    const QDate b = parseDate(birth);
    const QDate r = parseDate(symptoms.trimmed().isEmpty() ? notification : symptoms);
    if (!b.isValid() || !r.isValid() || b > r) {
        return {};
    }
    const bool dayBefore = r.day() < b.day();

    int years = r.year() - b.year();
    if (r.month() < b.month() || (r.month() == b.month() && dayBefore)) {
        --years;
    }
    if (years > 0) {
        return u'4' + QString::number(years);
    }

    int months = 12 * (r.year() - b.year()) + r.month() - b.month();
    if (dayBefore) {
        --months;
    }
    if (months > 0) {
        return u'3' + QString::number(months);
    }

    const int days = r.month() == b.month() ? r.day() - b.day()
                                            : r.day() + monthLength(b.month(), r.year()) - b.day();
    if (days > 0) {
        return u'2' + QString::number(days);
    }
    return QStringLiteral("20");
}

} // namespace common
