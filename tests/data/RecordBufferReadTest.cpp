#include "DataTestSupport.h"
#include "data/RecordBuffer.h"

#include <gtest/gtest.h>

namespace {

using data::BufferError;
using data::DatabaseError;
using data::RecordBuffer;

class RecordBufferRead : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec("create table t_item (id integer primary key, name varchar(20), amount integer,"
                " born date, note text)");
        db.exec("insert into t_item values (1, 'um', 10, '2009-03-05', 'a'),"
                " (2, 'dois', null, null, null), (3, 'três', 30, '2010-12-31', '')");
        connection = datatest::connectTo(db);
    }

    testsupport::TestDatabase db;
    std::unique_ptr<data::Connection> connection;
};

TEST_F(RecordBufferRead, OpensWithTheFirstRowCurrentAndWalksEveryRow) {
    RecordBuffer buffer(*connection, "items");
    buffer.setSql({"select id, name, amount, born, note", "  from t_item", " order by id"});
    EXPECT_EQ(buffer.state(), RecordBuffer::State::Inactive);
    buffer.open();

    EXPECT_EQ(buffer.state(), RecordBuffer::State::Browse);
    EXPECT_EQ(buffer.rowCount(), 3);
    EXPECT_EQ(buffer.currentRow(), 0);
    EXPECT_EQ(buffer.columnNames(), QStringList({"id", "name", "amount", "born", "note"}));
    EXPECT_EQ(buffer.columnIndex("NAME"), 1);
    EXPECT_EQ(buffer.columnIndex("missing"), -1);

    QStringList names;
    for (buffer.first(); !buffer.atEnd(); buffer.next()) {
        names.append(buffer.text("name"));
    }
    EXPECT_EQ(names, QStringList({"um", "dois", "três"}));
    EXPECT_EQ(buffer.currentRow(), 2);
}

TEST_F(RecordBufferRead, ReadsFieldsByNameAndPosition) {
    RecordBuffer buffer(*connection, "items");
    buffer.setSql({"select id, name, amount, born, note from t_item order by id"});
    buffer.open();

    EXPECT_EQ(buffer.integer("id"), 1);
    EXPECT_EQ(buffer.text(1), "um");
    EXPECT_EQ(buffer.text("Born"), "05/03/2009");
    EXPECT_EQ(buffer.date("born"), QDate(2009, 3, 5));
    EXPECT_EQ(buffer.value("note"), data::Value("a"));
    EXPECT_EQ(buffer.textAt(2, 3), "31/12/2010");
    EXPECT_EQ(buffer.textAt(2, 1), "três");
    EXPECT_EQ(buffer.textAt(9, 1), "");

    buffer.setCurrentRow(1);
    EXPECT_TRUE(buffer.isNull("amount"));
    EXPECT_EQ(buffer.text("amount"), "");
    EXPECT_EQ(buffer.integer("amount"), 0);
    EXPECT_FALSE(buffer.date("born").isValid());

    buffer.setCurrentRow(2);
    EXPECT_FALSE(buffer.isNull("note"));
    EXPECT_EQ(buffer.value("note"), data::Value(""));

    EXPECT_THROW(buffer.text("missing"), BufferError);
    EXPECT_THROW(buffer.text(5), BufferError);
    EXPECT_THROW(buffer.integer("name"), BufferError);
    EXPECT_THROW(buffer.date("name"), BufferError);
    EXPECT_THROW(buffer.setCurrentRow(3), BufferError);
}

// The grid's texts share the buffer's rows: they stay whole after the buffer closes, and changing
// one changes nothing else. Long texts, texts of every UTF-8 length and empty ones sit side by
// side.
TEST_F(RecordBufferRead, GridTextsOutliveTheBufferAndChangeNothingElse) {
    const QString mixed = QStringLiteral("JOSÉ ÇÃO 𝄞 ") + QString(40, QLatin1Char('x')) + "ñ";
    db.exec("insert into t_item values (4, 'Ações', 0, null, '" + mixed +
            "'),"
            " (5, 'abcdefghijklmnopqrst', 0, null, 'abcdefgh')");
    RecordBuffer buffer(*connection, "items");
    buffer.setSql({"select id, name, note from t_item order by id"});
    buffer.open();
    QString kept = buffer.textAt(3, 1);
    const QString note = buffer.textAt(3, 2);
    const QString follower = buffer.textAt(4, 1);
    EXPECT_TRUE(buffer.textAt(2, 2).isEmpty());
    EXPECT_FALSE(buffer.textAt(2, 2).isNull());
    EXPECT_EQ(buffer.textAt(1, 2), "");
    EXPECT_EQ(buffer.value("note"), data::Value("a"));
    buffer.setCurrentRow(1);
    EXPECT_EQ(buffer.value("note"), std::nullopt);
    EXPECT_EQ(buffer.textAt(4, 2), "abcdefgh");

    buffer.close();
    kept.append(QStringLiteral(" e mais"));
    kept[0] = QLatin1Char('a');

    EXPECT_EQ(kept, "ações e mais");
    EXPECT_EQ(note, mixed);
    EXPECT_EQ(follower, "abcdefghijklmnopqrst");
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(follower.utf16())),
              follower); // each text ends where it should
}

TEST_F(RecordBufferRead, EmptyResultOpensAnEmptyBufferWithItsColumns) {
    RecordBuffer buffer(*connection, "items");
    buffer.setSql({"select id, name from t_item where id < 0"});
    buffer.open();

    EXPECT_EQ(buffer.state(), RecordBuffer::State::Browse);
    EXPECT_EQ(buffer.rowCount(), 0);
    EXPECT_TRUE(buffer.isEmpty());
    EXPECT_TRUE(buffer.atEnd());
    EXPECT_EQ(buffer.currentRow(), -1);
    EXPECT_EQ(buffer.columnNames(), QStringList({"id", "name"}));
    EXPECT_EQ(buffer.text("name"), "");
    EXPECT_TRUE(buffer.isNull("id"));
    EXPECT_THROW(buffer.text("missing"), BufferError);
    EXPECT_THROW(buffer.remove(), BufferError);
}

TEST_F(RecordBufferRead, CloseDropsRowsAndChanges) {
    RecordBuffer buffer(*connection, "items");
    buffer.setSql({"select id, name from t_item"});
    buffer.open();
    buffer.setText("name", "changed");
    buffer.post();
    ASSERT_EQ(buffer.changeCount(), 1);

    buffer.close();
    EXPECT_FALSE(buffer.isActive());
    EXPECT_EQ(buffer.rowCount(), 0);
    EXPECT_EQ(buffer.changeCount(), 0);
    EXPECT_THROW(buffer.setText("name", "x"), BufferError);
    EXPECT_EQ(db.scalar("select name from t_item where id = 1"), "um");
}

TEST_F(RecordBufferRead, QueryErrorLeavesTheBufferClosed) {
    RecordBuffer buffer(*connection, "items");
    buffer.setSql({"select nothing from t_item"});
    EXPECT_THROW(buffer.open(), DatabaseError);
    EXPECT_FALSE(buffer.isActive());
}

TEST_F(RecordBufferRead, PlaceholdersBecomeParametersWithTheTextUnchanged) {
    db.exec("create table t_name (id integer, name text)");
    const QStringList hostile = {
        "o'brien", "x' or '1'='1", "%", "_", "a\\b", "'); delete from t_item; --", ":id", "$1",
    };
    for (int i = 0; i < hostile.size(); ++i) {
        RecordBuffer insert(*connection, "insert");
        insert.setSql({"select id, name from t_name where false"});
        insert.open();
        insert.append();
        insert.setText("id", QString::number(i));
        insert.setText("name", hostile[i]);
        ASSERT_EQ(insert.apply(), 0) << hostile[i].toStdString();
    }
    db.exec("insert into t_name values (100, 'anything else')");

    RecordBuffer buffer(*connection, "lookup");
    for (int i = 0; i < hostile.size(); ++i) {
        SCOPED_TRACE(hostile[i].toStdString());
        buffer.close();
        buffer.setSql({"select id, name from t_name", " where name = :name"});
        buffer.setParam("name", hostile[i]);
        connection->startRecording();
        buffer.open();
        connection->stopRecording();

        ASSERT_EQ(buffer.rowCount(), 1);
        EXPECT_EQ(buffer.integer("id"), i);
        ASSERT_EQ(connection->recorded().size(), 1);
        EXPECT_EQ(connection->recorded()[0].sql, "select id, name from t_name\n where name = $1");
        EXPECT_EQ(connection->recorded()[0].params, QList<data::Value>({hostile[i]}));
    }
    EXPECT_EQ(db.scalar("select count(*) from t_item"), "3");
}

TEST_F(RecordBufferRead, LikeWildcardsInAValueStayWildcards) {
    RecordBuffer buffer(*connection, "lookup");
    buffer.setSql({"select name from t_item where name like :name order by name"});
    buffer.setParam("NAME", "%s");
    buffer.open();
    EXPECT_EQ(buffer.rowCount(), 2); // dois, três
}

TEST_F(RecordBufferRead, CastsQuotedTextAndRepeatedNamesAreHandled) {
    RecordBuffer buffer(*connection, "lookup");
    buffer.setSql({"select id::text as code, ':not_a_param' as literal, \":x\" as quoted",
                   "  from (select id, name as \":x\" from t_item) s -- :comment",
                   " where id = :id or id = :ID + 1"});
    buffer.setParam("id", "1");
    connection->startRecording();
    buffer.open();
    connection->stopRecording();

    EXPECT_EQ(buffer.rowCount(), 2);
    EXPECT_EQ(buffer.text("literal"), ":not_a_param");
    EXPECT_EQ(buffer.text("quoted"), "um");
    ASSERT_EQ(connection->recorded().size(), 1);
    EXPECT_TRUE(connection->recorded()[0].sql.endsWith(" where id = $1 or id = $1 + 1"));
    EXPECT_EQ(connection->recorded()[0].params.size(), 1);
}

TEST_F(RecordBufferRead, UnboundPlaceholderIsAnErrorAtOpen) {
    RecordBuffer buffer(*connection, "lookup");
    buffer.setSql({"select name from t_item where id = :id and name = :name"});
    buffer.setParam("id", "1");
    connection->startRecording();
    EXPECT_THROW(buffer.open(), DatabaseError);
    EXPECT_TRUE(connection->recorded().isEmpty());
    EXPECT_FALSE(buffer.isActive());

    buffer.setParam("name", std::nullopt);
    buffer.open();
    EXPECT_EQ(buffer.rowCount(), 0); // name = NULL matches nothing
}

TEST_F(RecordBufferRead, ReplacingTheSqlForgetsTheValues) {
    RecordBuffer buffer(*connection, "lookup");
    buffer.setSql({"select name from t_item where id = :id"});
    buffer.setParam("id", "1");
    buffer.open();
    EXPECT_EQ(buffer.text("name"), "um");

    buffer.close();
    buffer.setSql({"select name from t_item where id = :id"});
    EXPECT_THROW(buffer.open(), DatabaseError);

    buffer.clearSql();
    buffer.addSql("select name from t_item");
    buffer.addSql(" where id = :id");
    buffer.setParam("id", "2");
    buffer.open();
    EXPECT_EQ(buffer.text("name"), "dois");
    EXPECT_EQ(buffer.sql(), QStringList({"select name from t_item", " where id = :id"}));
}

TEST_F(RecordBufferRead, EveryChangeOfRowsPositionValuesOrStateIsSignalled) {
    RecordBuffer buffer(*connection, "items");
    buffer.setSql({"select id, name from t_item order by id"});
    int emitted = 0;
    QObject::connect(&buffer, &RecordBuffer::changed, [&emitted] { ++emitted; });

    const std::pair<const char*, std::function<void()>> steps[] = {
        {"open", [&] { buffer.open(); }},
        {"next", [&] { buffer.next(); }},
        {"setCurrentRow", [&] { buffer.setCurrentRow(2); }},
        {"first", [&] { buffer.first(); }},
        {"setText", [&] { buffer.setText("name", "x"); }},
        {"post", [&] { buffer.post(); }},
        {"edit", [&] { buffer.edit(); }},
        {"cancel", [&] { buffer.cancel(); }},
        {"append", [&] { buffer.append(); }},
        {"clear", [&] { buffer.clear("name"); }},
        {"cancel insert", [&] { buffer.cancel(); }},
        {"remove", [&] { buffer.remove(); }},
        {"close", [&] { buffer.close(); }},
    };
    for (const auto& [name, step] : steps) {
        emitted = 0;
        step();
        EXPECT_GT(emitted, 0) << name;
    }
}

} // namespace
