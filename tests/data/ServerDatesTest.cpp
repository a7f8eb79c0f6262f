#include "data/ServerDates.h"

#include "CaseNames.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using data::ServerDateStyle;

struct ServerForm {
    const char* what;      // the DateStyle setting
    const char* date;      // 5 March 2009 as the server writes it
    const char* timestamp; // 5 March 2009 07:08:09
};

class ServerDates : public testing::TestWithParam<ServerForm> {};

TEST_P(ServerDates, ReadInTheProgramsForm) {
    const ServerDateStyle style = ServerDateStyle::fromSetting(GetParam().what);
    EXPECT_EQ(data::programDate(GetParam().date, style), "05/03/2009");
    EXPECT_EQ(data::programDate(GetParam().timestamp, style), "05/03/2009 07:08:09");
}

INSTANTIATE_TEST_SUITE_P(
    EveryDateStyle, ServerDates,
    testing::Values(ServerForm{"ISO, MDY", "2009-03-05", "2009-03-05 07:08:09"},
                    ServerForm{"ISO, DMY", "2009-03-05", "2009-03-05 07:08:09"},
                    ServerForm{"SQL, MDY", "03/05/2009", "03/05/2009 07:08:09"},
                    ServerForm{"SQL, DMY", "05/03/2009", "05/03/2009 07:08:09"},
                    ServerForm{"Postgres, MDY", "03-05-2009", "Thu Mar 05 07:08:09 2009"},
                    ServerForm{"Postgres, DMY", "05-03-2009", "Thu 05 Mar 07:08:09 2009"},
                    ServerForm{"German, DMY", "05.03.2009", "05.03.2009 07:08:09"}),
    testnames::ByWhat());

TEST(ServerDates, OnlyTheSqlDayFirstStyleNeedsNoConversion) {
    EXPECT_TRUE(ServerDateStyle::fromSetting("SQL, DMY").writesProgramForm());
    EXPECT_FALSE(ServerDateStyle::fromSetting("SQL, MDY").writesProgramForm());
    EXPECT_FALSE(ServerDateStyle::fromSetting("ISO, DMY").writesProgramForm());
    EXPECT_FALSE(ServerDateStyle::fromSetting("").writesProgramForm());
}

TEST(ServerDates, ATextInNoKnownFormIsReadAsItIs) {
    const ServerDateStyle iso = ServerDateStyle::fromSetting("ISO, MDY");
    EXPECT_EQ(data::programDate("infinity", iso), "infinity");
    EXPECT_EQ(data::programDate("", iso), "");
}

TEST(ServerDates, SentInYearMonthDayOrderWithTheFieldsOnlyMoved) {
    EXPECT_EQ(data::serverDate(QStringLiteral("05/03/2009")), data::Value("2009-03-05"));
    EXPECT_EQ(data::serverDate(QStringLiteral("16/12/2026 14:05:09")),
              data::Value("2026-12-16 14:05:09"));
    // Not a date in any order: still refused by the server.
    EXPECT_EQ(data::serverDate(QStringLiteral("31/02/2009")), data::Value("2009-02-31"));
    EXPECT_EQ(data::serverDate(QStringLiteral("05/13/2009")), data::Value("2009-13-05"));
    for (const char* other :
         {"", "2009-03-05", "5/3/2009", "05/03/09", "05/03/2009x", "AB/CD/EFGH"}) {
        EXPECT_EQ(data::serverDate(QString::fromLatin1(other)), data::Value(other)) << other;
    }
    EXPECT_EQ(data::serverDate(std::nullopt), std::nullopt);
}

} // namespace
