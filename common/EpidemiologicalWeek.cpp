#include "common/Dates.h"

namespace common {

namespace {

QString& lastEpidemiologicalYear() {
    static QString year;
    return year;
}

// 1 Sunday ... 7 Saturday.
int dayOfWeek(const QDate& date) {
    return date.dayOfWeek() % 7 + 1;
}

QDate firstWeekStart(int year) {
    return InicioSemanaEpi(QDate(year, 1, 1));
}

} // namespace

QDate InicioSemanaEpi(const QDate& date) {
    const int w = dayOfWeek(date);
    return w <= 4 ? date.addDays(-(w - 1)) : date.addDays(8 - w);
}

double SemanaEpidemiologica(const QDate& date) {
    if (!date.isValid()) {
        return 0.0;
    }
    const int year = date.year();
    QDate start = firstWeekStart(year);
    const QDate end = firstWeekStart(year + 1).addDays(-1);
    if (date > end) {
        start = firstWeekStart(year + 1);
    } else if (date < start) {
        start = firstWeekStart(year - 1);
    }
    lastEpidemiologicalYear() =
        QStringLiteral("%1").arg(start.addDays(7).year(), 4, 10, QChar(u'0'));
    return static_cast<double>(start.daysTo(date)) / 7.0 + 1.0;
}

QString AnoEpidemiologico() {
    return lastEpidemiologicalYear();
}

QString SemanaEpiTexto(const QDate& date) {
    if (!date.isValid()) {
        return {};
    }
    const int week = static_cast<int>(SemanaEpidemiologica(date));
    return AnoEpidemiologico() + QStringLiteral("%1").arg(week, 2, 10, QChar(u'0'));
}

} // namespace common
