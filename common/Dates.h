#pragma once

#include <QDate>
#include <QString>

namespace common {

// Date texts are "dd/mm/yyyy" everywhere. Reading accepts one or two digits for the day and the
// month, four for the year, separated by '/', with surrounding blanks ignored; anything else
// gives an invalid QDate.
QDate parseDate(const QString& text);
// "dd/mm/yyyy"; the empty text for an invalid date.
QString formatDate(const QDate& date);

// How date a stands to date b, by its relation code 1 to 5.
enum class DateRelation {
    Later = 1,
    Earlier = 2,
    LaterOrEqual = 3,
    EarlierOrEqual = 4,
    Different = 5,
};

// False for a code outside DateRelation and when either text is empty or not a date.
bool ComparaDatas(const QString& a, const QString& b, DateRelation relation);

// The Sunday on which epidemiological week 1 starts, given 1 January: the Sunday on or before a
// Sunday to Wednesday, the following Sunday after a Thursday to Saturday.
QDate InicioSemanaEpi(const QDate& date);
// The epidemiological week of a date as a real number (its integer part is the week); also sets
// AnoEpidemiologico. An invalid date gives 0 and leaves AnoEpidemiologico as it was.
double SemanaEpidemiologica(const QDate& date);
// The four-digit epidemiological year of the last week computed; empty before the first.
QString AnoEpidemiologico();
// Year and two-digit week, e.g. "200853"; the empty text for an invalid date.
QString SemanaEpiTexto(const QDate& date);

// The age code: "4" years, "3" months or "2" days followed by the number ("20" is zero days).
// The reference is the symptoms date, or the notification date when the symptoms text is blank.
// The empty text when a date is not valid or the birth is after the reference.
QString CalculaIdade(const QString& birth, const QString& symptoms, const QString& notification);

// Formats digits while they are typed: "0103" -> "01/03", "010320091" -> "01/03/2009".
QString MascaraDataTexto(const QString& text);
// A valid date not before 01/01/1900.
bool isAcceptedDate(const QString& text);

} // namespace common
