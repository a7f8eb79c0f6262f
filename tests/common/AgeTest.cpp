#include "QtPrinters.h"
#include "common/Dates.h"

#include <gtest/gtest.h>

namespace {

TEST(AgeTest, CalculaIdadeFromBirthToSymptoms) {
    const struct {
        const char* birth;
        const char* reference;
        const char* expected;
    } cases[] = {
        {"23/07/2005", "01/10/2005", "32"},
        {"23/07/2005", "10/08/2005", "218"},
        {"20/12/2005", "10/12/2006", "311"},
        {"29/02/2000", "28/02/2001", "311"},
        {"05/03/2009", "05/03/2009", "20"},
        {"10/03/1970", "10/03/2005", "435"},
        {"11/03/1970", "10/03/2005", "434"},
        {"10/03/2004", "10/03/2005", "41"},
        {"11/03/2004", "10/03/2005", "311"},
        {"01/03/2009", "02/03/2009", "21"},
        {"15/12/2003", "10/01/2004", "226"},
        {"20/02/2005", "10/03/2005", "218"},
        // February counts 29 days whenever the reference year is divisible by 4.
        {"20/02/2004", "10/03/2004", "219"},
        {"20/02/2100", "10/03/2100", "219"},
        {"30/04/2009", "01/05/2009", "21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.birth) + " -> " + c.reference);
        EXPECT_EQ(common::CalculaIdade(QString::fromUtf8(c.birth), QString::fromUtf8(c.reference),
                                       QStringLiteral("31/12/2100")),
                  QString::fromUtf8(c.expected));
    }
}

TEST(AgeTest, CalculaIdadeFallsBackToTheNotificationDate) {
    const QString birth = QStringLiteral("01/03/2009");
    const QString notification = QStringLiteral("05/03/2009");
    EXPECT_EQ(common::CalculaIdade(birth, QString(), notification), QStringLiteral("24"));
    EXPECT_EQ(common::CalculaIdade(birth, QStringLiteral("   "), notification),
              QStringLiteral("24"));
    EXPECT_EQ(common::CalculaIdade(birth, QStringLiteral("03/03/2009"), notification),
              QStringLiteral("22"));
}

TEST(AgeTest, CalculaIdadeIsEmptyWithoutTwoValidOrderedDates) {
    const struct {
        const char* birth;
        const char* symptoms;
        const char* notification;
    } cases[] = {
        {"", "05/03/2009", "05/03/2009"},
        {"31/02/2009", "05/03/2009", "05/03/2009"},
        {"01/03/2009", "", ""},
        {"01/03/2009", "32/03/2009", "05/03/2009"},
        {"06/03/2009", "05/03/2009", "07/03/2009"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.birth) + " / " + c.symptoms + " / " + c.notification);
        EXPECT_EQ(common::CalculaIdade(QString::fromUtf8(c.birth), QString::fromUtf8(c.symptoms),
                                       QString::fromUtf8(c.notification)),
                  QString());
    }
}

} // namespace
