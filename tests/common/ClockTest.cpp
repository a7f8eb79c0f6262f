#include "common/Clock.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { common::Clock::reset(); }
};

TEST_F(ClockTest, FixedMomentAnswersUntilReset) {
    const QDateTime moment(QDate(2009, 3, 5), QTime(14, 30, 0));
    common::Clock::setFixed(moment);
    EXPECT_EQ(common::Clock::now(), moment);
    EXPECT_EQ(common::Clock::today(), QDate(2009, 3, 5));

    common::Clock::setFixed(QDateTime(QDate(2010, 1, 1), QTime(0, 0)));
    EXPECT_EQ(common::Clock::today(), QDate(2010, 1, 1));
}

TEST_F(ClockTest, ResetReturnsToTheSystemClock) {
    common::Clock::setFixed(QDateTime(QDate(2009, 3, 5), QTime(14, 30, 0)));
    common::Clock::reset();
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = common::Clock::now();
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

} // namespace
