#include "DataTestSupport.h"

#include <gtest/gtest.h>

namespace {

using data::Connection;
using data::ConnectionParams;
using data::DatabaseError;
using testsupport::TestDatabase;

ConnectionParams paramsFor(const TestDatabase& db) {
    return {TestDatabase::host(), db.name(), "postgres", std::nullopt, TestDatabase::port()};
}

TEST(Connection, DatesTravelAsDayMonthYearAndTextAsUtf8) {
    TestDatabase db;
    auto connection = datatest::connectTo(db);
    EXPECT_EQ(connection->exec("select date '2009-03-05'").text(0, 0), "05/03/2009");
    EXPECT_EQ(connection->exec("select $1::date", {"05/03/2009"}).text(0, 0), "05/03/2009");
    EXPECT_EQ(connection->exec("select to_char($1::date, 'YYYY-MM-DD')", {"05/03/2009"}).text(0, 0),
              "2009-03-05");
    EXPECT_EQ(connection->exec("show client_encoding").text(0, 0), "UTF8");
    EXPECT_EQ(connection->exec("select length($1)", {"ação"}).text(0, 0), "4");
    EXPECT_EQ(connection->exec("select upper($1)", {"ação"}).text(0, 0), "AÇÃO");
}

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

    ASSERT_EQ(connection->recorded().size(), 3);
    EXPECT_EQ(connection->recorded()[0].sql, "select $1, $2");
    EXPECT_EQ(connection->recorded()[0].params, QList<data::Value>({"a'b", std::nullopt}));
    EXPECT_EQ(datatest::recordedTexts(*connection),
              QStringList({"select $1, $2", "BEGIN", "ROLLBACK"}));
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
