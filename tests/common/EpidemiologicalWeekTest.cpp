#include "QtPrinters.h"
#include "common/Dates.h"

#include <gtest/gtest.h>

namespace {

TEST(EpidemiologicalWeekTest, InicioSemanaEpiForEveryWeekday) {
    const struct {
        QDate firstOfJanuary;
        QDate expected;
    } cases[] = {
        {QDate(2012, 1, 1), QDate(2012, 1, 1)},   // Sunday
        {QDate(2007, 1, 1), QDate(2006, 12, 31)}, // Monday
        {QDate(2008, 1, 1), QDate(2007, 12, 30)}, // Tuesday
        {QDate(2014, 1, 1), QDate(2013, 12, 29)}, // Wednesday
        {QDate(2009, 1, 1), QDate(2009, 1, 4)},   // Thursday
        {QDate(2010, 1, 1), QDate(2010, 1, 3)},   // Friday
        {QDate(2011, 1, 1), QDate(2011, 1, 2)},   // Saturday
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstOfJanuary.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(common::InicioSemanaEpi(c.firstOfJanuary), c.expected);
    }
}

TEST(EpidemiologicalWeekTest, SemanaEpiTextoAroundYearEnds) {
    const struct {
        const char* date;
        const char* expected;
    } cases[] = {
        {"01/01/2009", "200853"}, {"04/01/2009", "200901"}, {"31/12/2008", "200853"},
        {"29/12/2013", "201401"}, {"01/01/2012", "201201"}, {"07/01/2012", "201201"},
        {"08/01/2012", "201202"}, {"31/12/2014", "201453"}, {"03/01/2015", "201453"},
        {"04/01/2015", "201501"}, {"03/01/2010", "201001"}, {"02/01/2010", "200952"},
        {"05/03/2009", "200909"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(common::SemanaEpiTexto(common::parseDate(QString::fromUtf8(c.date))),
                  QString::fromUtf8(c.expected));
    }
}

TEST(EpidemiologicalWeekTest, SemanaEpidemiologicaHasAFractionExceptOnSundays) {
    EXPECT_DOUBLE_EQ(common::SemanaEpidemiologica(QDate(2009, 1, 4)), 1.0);
    EXPECT_DOUBLE_EQ(common::SemanaEpidemiologica(QDate(2009, 1, 5)), 1.0 + 1.0 / 7.0);
    EXPECT_DOUBLE_EQ(common::SemanaEpidemiologica(QDate(2009, 1, 3)), 53.0 + 6.0 / 7.0);
}

TEST(EpidemiologicalWeekTest, SemanaEpidemiologicaSetsTheYearOfTheLastWeek) {
    common::SemanaEpidemiologica(QDate(2008, 12, 31));
    EXPECT_EQ(common::AnoEpidemiologico(), QStringLiteral("2008"));
    common::SemanaEpidemiologica(QDate(2013, 12, 29));
    EXPECT_EQ(common::AnoEpidemiologico(), QStringLiteral("2014"));
}

TEST(EpidemiologicalWeekTest, InvalidDateGivesNoWeekAndKeepsTheYear) {
    common::SemanaEpidemiologica(QDate(2009, 3, 5));
    EXPECT_EQ(common::SemanaEpidemiologica(QDate()), 0.0);
    EXPECT_EQ(common::SemanaEpiTexto(QDate()), QString());
    EXPECT_EQ(common::AnoEpidemiologico(), QStringLiteral("2009"));
}

} // namespace
