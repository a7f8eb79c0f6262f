// Dates, weeks, ages and the typing mask of date fields: a date read from any text writes back
// to the same date, comparisons agree with each other, weeks start on Sundays, an age never
// falls as the reference date moves on, and the typing mask keeps a valid date as typed.
#include "FuzzSupport.h"
#include "common/Dates.h"

#include <QDate>
#include <QRegularExpression>
#include <utility>

using namespace fuzzsupport;

namespace {

QDate someDate(FuzzedDataProvider& in) {
    return QDate(in.ConsumeIntegralInRange(1, 9999), in.ConsumeIntegralInRange(1, 12),
                 in.ConsumeIntegralInRange(1, 31));
}

QString dateText(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0:
        return text(in, 16);
    case 1:
        return common::formatDate(someDate(in));
    default:
        return textOver(in, QStringLiteral("0123456789/ "), 12);
    }
}

void checkReadAndWrite(const QString& text) {
    const QDate date = common::parseDate(text);
    const QString written = common::formatDate(date);
    if (!date.isValid()) {
        FUZZ_CHECK(written.isEmpty());
        FUZZ_CHECK(!common::isAcceptedDate(text));
        return;
    }
    FUZZ_CHECK(written.size() == 10);
    FUZZ_CHECK(common::parseDate(written) == date);
    FUZZ_CHECK(common::isAcceptedDate(text) == (date >= QDate(1900, 1, 1)));
}

void checkTypingMask(const QString& typed, const QDate& date) {
    static const QRegularExpression shape(
        QStringLiteral("^[0-9]{0,2}$|^[0-9]{2}/[0-9]{1,2}$|^[0-9]{2}/[0-9]{2}/[0-9]{1,4}$"));
    const QString masked = common::MascaraDataTexto(typed);
    FUZZ_CHECK(shape.match(masked).hasMatch());
    FUZZ_CHECK_EQ(common::MascaraDataTexto(masked), masked);
    if (date.isValid()) {
        const QString written = common::formatDate(date);
        FUZZ_CHECK_EQ(common::MascaraDataTexto(QString(written).remove(u'/')), written);
    }
}

void checkComparison(const QString& a, const QString& b) {
    bool results[5];
    for (int relation = 1; relation <= 5; ++relation) {
        results[relation - 1] =
            common::ComparaDatas(a, b, static_cast<common::DateRelation>(relation));
    }
    if (!common::parseDate(a).isValid() || !common::parseDate(b).isValid()) {
        for (const bool result : results) {
            FUZZ_CHECK(!result);
        }
        return;
    }
    FUZZ_CHECK(results[0] != results[3]);
    FUZZ_CHECK(results[1] != results[2]);
    FUZZ_CHECK(results[4] == (results[0] || results[1]));
    FUZZ_CHECK(common::ComparaDatas(b, a, common::DateRelation::Later) == results[1]);
}

void checkWeek(const QDate& date) {
    if (!date.isValid()) {
        FUZZ_CHECK(common::SemanaEpidemiologica(date) == 0);
        FUZZ_CHECK(common::SemanaEpiTexto(date).isEmpty());
        return;
    }
    FUZZ_CHECK(common::InicioSemanaEpi(date).dayOfWeek() == Qt::Sunday);
    const int week = static_cast<int>(common::SemanaEpidemiologica(date));
    FUZZ_CHECK(week >= 1 && week <= 53);
    const QString year = common::AnoEpidemiologico();
    FUZZ_CHECK(year.size() == 4);
    FUZZ_CHECK(qAbs(year.toInt() - date.year()) <= 1);
    FUZZ_CHECK_EQ(common::SemanaEpiTexto(date),
                  year + QStringLiteral("%1").arg(week, 2, 10, QChar(u'0')));
}

// Ages order as days < months < years, then by number.
std::pair<int, int> ageOrder(const QString& age) {
    return {age.left(1).toInt(), age.mid(1).toInt()};
}

void checkAge(const QDate& birth, const QDate& reference, int laterBy) {
    static const QRegularExpression shape(
        QStringLiteral("^(2([0-9]|[12][0-9]|3[01])|3([1-9]|1[01])|4[1-9][0-9]*)$"));
    const QDate later = reference.addDays(laterBy);
    const QString b = common::formatDate(birth);
    const QString age = common::CalculaIdade(b, common::formatDate(reference), QString());
    const QString laterAge =
        common::CalculaIdade(b, QStringLiteral(" "), common::formatDate(later));
    if (!birth.isValid() || !reference.isValid() || birth > reference) {
        FUZZ_CHECK(age.isEmpty());
        return;
    }
    FUZZ_CHECK(shape.match(age).hasMatch());
    if (later.isValid() && later.year() <= 9999) {
        FUZZ_CHECK(ageOrder(age) <= ageOrder(laterAge));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const QString a = dateText(in);
    const QString b = dateText(in);
    checkReadAndWrite(a);
    checkTypingMask(a, common::parseDate(a));
    checkComparison(a, b);
    checkWeek(common::parseDate(a));
    checkAge(common::parseDate(a), common::parseDate(b), in.ConsumeIntegralInRange(0, 800));
    return 0;
}
