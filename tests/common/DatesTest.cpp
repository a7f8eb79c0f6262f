#include "common/Dates.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(DatesTest, ParseDateReadsDayMonthYear) {
    const struct {
        const char* text;
        QDate expected;
    } cases[] = {
        {"05/03/2009", QDate(2009, 3, 5)},
        {"1/2/2009", QDate(2009, 2, 1)},
        {"  05/03/2009 ", QDate(2009, 3, 5)},
        {"29/02/2008", QDate(2008, 2, 29)},
        {"31/12/1899", QDate(1899, 12, 31)},
        {"", QDate()},
        {"   ", QDate()},
        {"31/02/2009", QDate()},
        {"29/02/1900", QDate()},
        {"00/03/2009", QDate()},
        {"05/13/2009", QDate()},
        {"05-03-2009", QDate()},
        {"05/03/09", QDate()},
        {"005/03/2009", QDate()},
        {"05/03/2009x", QDate()},
        {"05/03", QDate()},
        {"  /  /    ", QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(common::parseDate(QString::fromUtf8(c.text)), c.expected);
    }
}

TEST(DatesTest, ParseDateRefusesNonAsciiDigits) {
    EXPECT_FALSE(common::parseDate(QStringLiteral("٠٥/٠٣/٢٠٠٩")).isValid());
}

TEST(DatesTest, FormatDateWritesTwoTwoAndFourDigits) {
    EXPECT_EQ(common::formatDate(QDate(2009, 2, 1)), QStringLiteral("01/02/2009"));
    EXPECT_EQ(common::formatDate(QDate(1900, 12, 31)), QStringLiteral("31/12/1900"));
    EXPECT_EQ(common::formatDate(QDate()), QString());
}

TEST(DatesTest, IsAcceptedDateNeedsAValidDateFrom1900) {
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"01/01/1900", true}, {"1/2/2009", true},    {"31/12/1899", false},
        {"", false},          {"31/04/2009", false}, {"abc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(common::isAcceptedDate(QString::fromUtf8(c.text)), c.expected);
    }
}

TEST(DatesTest, ComparaDatasRelations) {
    // Expected results for the relation codes 1 to 5, in that order.
    const struct {
        const char* a;
        const char* b;
        const char* expected;
    } cases[] = {
        {"01/02/2009", "01/02/2009", "FFTTF"},
        {"02/02/2009", "01/02/2009", "TFTFT"},
        {"31/12/2008", "01/01/2009", "FTFTT"},
        {"1/2/2009", "01/02/2009", "FFTTF"},
        {"", "01/02/2009", "FFFFF"},
        {"01/02/2009", "", "FFFFF"},
        {"", "", "FFFFF"},
        {"32/01/2009", "01/02/2009", "FFFFF"},
        {"01/02/2009", "abc", "FFFFF"},
    };
    for (const auto& c : cases) {
        for (int code = 1; code <= 5; ++code) {
            SCOPED_TRACE(std::string(c.a) + " vs " + c.b + " code " + std::to_string(code));
            EXPECT_EQ(common::ComparaDatas(QString::fromUtf8(c.a), QString::fromUtf8(c.b),
                                           static_cast<common::DateRelation>(code)),
                      c.expected[code - 1] == 'T');
        }
    }
}

TEST(DatesTest, ComparaDatasUnknownCodeIsFalse) {
    for (const int code : {0, 6, -1}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(common::ComparaDatas(QStringLiteral("02/02/2009"),
                                          QStringLiteral("01/02/2009"),
                                          static_cast<common::DateRelation>(code)));
    }
}

TEST(DatesTest, MascaraDataTextoFormatsTypedDigits) {
    const struct {
        const char* typed;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"0", "0"},
        {"01", "01"},
        {"010", "01/0"},
        {"0103", "01/03"},
        {"01032", "01/03/2"},
        {"01032009", "01/03/2009"},
        {"010320091", "01/03/2009"},
        {"01/03/20091", "01/03/2009"},
        {"01/0", "01/0"},
        {"a1b2c", "12"},
        {"//", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(common::MascaraDataTexto(QString::fromUtf8(c.typed)),
                  QString::fromUtf8(c.expected));
    }
}

} // namespace
