#include "DataTestSupport.h"
#include "data/RecordBuffer.h"

#include <gtest/gtest.h>

namespace {

using data::RecordBuffer;

// A list of 1,000 names, longer than any first page here.
class RecordBufferPages : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec("create table t_place (code integer primary key, name varchar(20), town text)");
        db.exec("insert into t_place select i, 'P' || lpad(i::text, 4, '0'), 'T' || (i % 2)"
                " from generate_series(1, 1000) i");
        db.exec("create table t_other (id integer)");
        connection = datatest::connectTo(db);
    }

    void openPlaces(RecordBuffer& buffer, const QString& town, int firstRows) {
        buffer.setSql(
            {"select code, name from t_place", " where town like :town", " order by name, code"});
        buffer.setParam("town", town);
        buffer.openPaged(firstRows);
    }

    testsupport::TestDatabase db;
    std::unique_ptr<data::Connection> connection;
};

TEST_F(RecordBufferPages, TheFirstPageTellsNoneOneOrMoreAndWalkingBringsEveryRowOnce) {
    const struct {
        const char* town;
        int rows;
        bool more;
    } cases[] = {{"none", 0, false}, {"T_", 20, true}, {"T1", 20, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.town);
        RecordBuffer buffer(*connection, "places");
        openPlaces(buffer, c.town, 20);
        EXPECT_EQ(buffer.rowCount(), c.rows);
        EXPECT_EQ(buffer.canFetchMore(), c.more);
    }

    RecordBuffer one(*connection, "places");
    one.setSql({"select code, name from t_place where code = 7"});
    one.openPaged(20);
    EXPECT_EQ(one.rowCount(), 1);
    EXPECT_FALSE(one.canFetchMore());

    RecordBuffer buffer(*connection, "places");
    connection->startRecording();
    openPlaces(buffer, "T_", 20);
    QStringList names;
    for (buffer.first(); !buffer.atEnd(); buffer.next()) {
        names.append(buffer.text("name"));
    }
    connection->stopRecording();
    ASSERT_EQ(names.size(), 1000);
    for (int i = 0; i < names.size(); ++i) {
        ASSERT_EQ(names[i], QStringLiteral("P%1").arg(i + 1, 4, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(buffer.currentRow(), 999);
    EXPECT_FALSE(buffer.canFetchMore());
    // Pages grow: 20, 40, 80, 160, 320, 640 rows.
    EXPECT_EQ(connection->recorded().size(), 6);
    EXPECT_EQ(connection->recorded()[0].sql, "select code, name from t_place\n"
                                             " where town like $1\n"
                                             " order by name, code\n"
                                             "limit $2 offset $3");
    EXPECT_EQ(connection->recorded()[2].params, QList<data::Value>({"T_", "80", "60"}));
}

TEST_F(RecordBufferPages, PagesKeepComingAfterOtherStatementsAndATransaction) {
    RecordBuffer buffer(*connection, "places");
    openPlaces(buffer, "T0", 10);
    connection->begin();
    connection->exec("insert into t_other values (1)");
    connection->commit();
    connection->exec("select count(*) from t_other");

    buffer.setCurrentRow(250);
    EXPECT_EQ(buffer.text("name"), "P0502");
    EXPECT_TRUE(buffer.canFetchMore());
    EXPECT_THROW(buffer.setCurrentRow(500), data::BufferError);
    EXPECT_EQ(buffer.rowCount(), 500);
    EXPECT_FALSE(buffer.canFetchMore());
    EXPECT_EQ(buffer.textAt(499, 1), "P1000");
}

TEST_F(RecordBufferPages, FetchAllBringsTheRestInOneStatement) {
    RecordBuffer buffer(*connection, "places");
    openPlaces(buffer, "T_", 30);
    buffer.fetchMore();
    ASSERT_EQ(buffer.rowCount(), 90);
    connection->startRecording();
    buffer.fetchAll();
    connection->stopRecording();

    EXPECT_EQ(connection->recorded().size(), 1);
    EXPECT_EQ(connection->recorded()[0].params, QList<data::Value>({"T_", std::nullopt, "90"}));
    EXPECT_EQ(buffer.rowCount(), 1000);
    EXPECT_EQ(buffer.textAt(90, 1), "P0091");
    EXPECT_FALSE(buffer.canFetchMore());
    buffer.fetchAll();
    EXPECT_EQ(buffer.rowCount(), 1000);
}

// A row of a later page is written back like any other.
TEST_F(RecordBufferPages, ARowOfALaterPageIsAppliedToItsTable) {
    RecordBuffer buffer(*connection, "places");
    openPlaces(buffer, "T_", 10);
    buffer.setCurrentRow(700);
    buffer.setText("name", "RENAMED");
    buffer.post();

    EXPECT_EQ(buffer.apply(), 0);
    EXPECT_EQ(db.scalar("select name from t_place where code = 701"), "RENAMED");
    EXPECT_EQ(buffer.textAt(700, 1), "RENAMED");
}

} // namespace
