#include "CaseNames.h"
#include "DataTestSupport.h"
#include "data/RecordBuffer.h"

#include <gtest/gtest.h>

namespace {

using data::Connection;
using data::ConnectionParams;
using data::DatabaseError;
using testsupport::TestDatabase;

ConnectionParams paramsFor(const TestDatabase& db) {
    return {TestDatabase::host(), db.name(), "postgres", std::nullopt, TestDatabase::port()};
}

TEST(Connection, TextTravelsAsUtf8AndNoSessionSettingIsSent) {
    TestDatabase db;
    auto connection = datatest::connectTo(db);
    EXPECT_EQ(connection->exec("show client_encoding").text(0, 0), "UTF8");
    EXPECT_EQ(connection->exec("select length($1)", {"ação"}).text(0, 0), "4");
    EXPECT_EQ(connection->exec("select upper($1)", {"ação"}).text(0, 0), "AÇÃO");
    // A transaction pooler refuses startup options and loses session settings.
    EXPECT_EQ(connection
                  ->exec("select count(*) from pg_settings where source = 'client'"
                         " and name <> 'client_encoding'")
                  .text(0, 0),
              "0");
}

// The database's own date style, whatever the installation chose, never reaches the program.
class ConnectionDates : public ::testing::TestWithParam<const char*> {};

TEST_P(ConnectionDates, ReadAndWrittenAsDayMonthYear) {
    TestDatabase db;
    db.exec(QStringLiteral("alter database %1 set datestyle = '%2'").arg(db.name(), GetParam()));
    db.exec("create table t_day (id integer primary key, day date, moment timestamp(0))");
    db.exec("insert into t_day values (1, '2009-03-05', '2009-03-05 07:08:09')");
    auto connection = datatest::connectTo(db);
    ASSERT_EQ(connection->exec("show datestyle").text(0, 0), GetParam());

    const data::Result read = connection->exec("select day, moment from t_day");
    EXPECT_EQ(read.text(0, 0), "05/03/2009");
    EXPECT_EQ(read.text(0, 1), "05/03/2009 07:08:09");

    data::RecordBuffer days(*connection, "days");
    days.setSql({"select * from t_day where day = :dt_day"});
    days.setParam("dt_day", QStringLiteral("05/03/2009"));
    days.open();
    ASSERT_EQ(days.rowCount(), 1);
    days.setText("day", "12/01/2010");
    days.setText("moment", "13/01/2010 23:59:58");
    days.append();
    days.setText("id", "2");
    days.setText("day", "31/12/2010");
    EXPECT_EQ(days.apply(), 0);
    EXPECT_EQ(db.scalar("select string_agg(to_char(day, 'YYYY-MM-DD'), ' ' order by id)"
                        " from t_day"),
              "2010-01-12 2010-12-31");
    EXPECT_EQ(db.scalar("select to_char(moment, 'YYYY-MM-DD HH24:MI:SS') from t_day where id = 1"),
              "2010-01-13 23:59:58");
    // The written rows hold what the server stored, and are found again by it.
    days.first();
    EXPECT_EQ(days.text("day"), "12/01/2010");
    days.setText("day", "01/02/2010");
    EXPECT_EQ(days.apply(), 0);
    EXPECT_EQ(db.scalar("select to_char(day, 'YYYY-MM-DD') from t_day where id = 1"), "2010-02-01");
}

TEST_P(ConnectionDates, ADayThatDoesNotExistIsRefusedWhateverTheOrder) {
    TestDatabase db;
    db.exec(QStringLiteral("alter database %1 set datestyle = '%2'").arg(db.name(), GetParam()));
    auto connection = datatest::connectTo(db);
    data::RecordBuffer days(*connection, "days");
    days.setSql({"select :dt_day::date"});
    days.setParam("dt_day", QStringLiteral("05/13/2009"));
    EXPECT_THROW(days.open(), DatabaseError);
}

INSTANTIATE_TEST_SUITE_P(EveryDateStyle, ConnectionDates,
                         testing::Values("ISO, MDY", "SQL, MDY", "SQL, DMY", "Postgres, DMY",
                                         "German, DMY"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return testnames::fromDescription(info.param);
                         });

TEST(Connection, ResultsCarryNamesNullsAndSourceColumns) {
    TestDatabase db;
    db.exec("create table t_src (a integer, b text)");
    db.exec("insert into t_src values (1, null)");
    auto connection = datatest::connectTo(db);
    const data::Result result = connection->exec("select b, a, a + 1 as c from t_src");
    ASSERT_EQ(result.rowCount(), 1);
    EXPECT_EQ(result.columnName(2), "c");
    EXPECT_TRUE(result.isNull(0, 0));
    EXPECT_EQ(result.value(0, 0), std::nullopt);
    EXPECT_EQ(result.value(0, 1), data::Value("1"));
    const QString oid = db.scalar("select 't_src'::regclass::oid");
    EXPECT_EQ(QString::number(result.columnTable(0)), oid);
    EXPECT_EQ(result.columnTableNumber(0), 2);
    EXPECT_EQ(result.columnTableNumber(1), 1);
    EXPECT_EQ(result.columnTable(2), 0u);
    EXPECT_EQ(connection->tableInfo(result.columnTable(0)).qualifiedName, "\"public\".\"t_src\"");
}

TEST(Connection, AFailedStatementThrowsWithTheServersMessage) {
    TestDatabase db;
    auto connection = datatest::connectTo(db);
    try {
        connection->exec("select * from no_such_table");
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("no_such_table"), std::string::npos);
    }
}

TEST(Connection, RecordsEveryStatementWithItsParametersWhileAsked) {
    TestDatabase db;
    auto connection = datatest::connectTo(db);
    connection->exec("select 0");
    connection->startRecording();
    connection->exec("select $1, $2", {"a'b", std::nullopt});
    connection->begin();
    connection->rollback();
    connection->stopRecording();
    connection->exec("select 3");

    ASSERT_EQ(connection->recorded().size(), 4);
    EXPECT_EQ(connection->recorded()[0].sql, "select $1, $2");
    EXPECT_EQ(connection->recorded()[0].params, QList<data::Value>({"a'b", std::nullopt}));
    EXPECT_EQ(datatest::recordedTexts(*connection),
              QStringList({"select $1, $2", "BEGIN", datatest::transactionBounds, "ROLLBACK"}));
}

TEST(Connection, ValuesCannotAddConnectionOptions) {
    TestDatabase db;
    ConnectionParams params = paramsFor(db);
    params.database = "dbname=" + db.name(); // read as options, this would connect
    EXPECT_THROW(Connection::open(params), DatabaseError);

    params = paramsFor(db);
    params.user = "postgres options='-c datestyle=ISO'";
    EXPECT_THROW(Connection::open(params), DatabaseError);
}

TEST(Connection, FailureMessagesNeverShowThePassword) {
    TestDatabase db;
    ConnectionParams unreachable{"127.0.0.1", "korva", "postgres", "Segr3do-Forte", 1};
    ConnectionParams missingDatabase = paramsFor(db);
    missingDatabase.database = "no_db_Segr3do-Forte";
    missingDatabase.password = "Segr3do-Forte";
    for (const ConnectionParams& params : {unreachable, missingDatabase}) {
        try {
            Connection::open(params);
            FAIL() << "connected";
        } catch (const DatabaseError& e) {
            const std::string message = e.what();
            EXPECT_FALSE(message.empty());
            EXPECT_EQ(message.find("Segr3do-Forte"), std::string::npos) << message;
        }
    }
}

} // namespace
