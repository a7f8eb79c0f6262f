#include "DataTestSupport.h"
#include "data/RecordBuffer.h"

#include <gtest/gtest.h>

namespace {

using data::RecordBuffer;
using data::Value;

// Collects the provider events of one buffer.
struct Events {
    explicit Events(RecordBuffer& buffer) {
        QObject::connect(&buffer, &RecordBuffer::afterUpdate,
                         [this](int row) { written.append(row); });
        QObject::connect(&buffer, &RecordBuffer::updateError,
                         [this](int row, const QString& message) {
                             failed.append(row);
                             messages.append(message);
                         });
    }
    QList<int> written;
    QList<int> failed;
    QStringList messages;
};

class RecordBufferApply : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec("create table t_item (id serial primary key, name varchar(20) not null,"
                " amount integer, born date, note text)");
        db.exec("insert into t_item (name, amount, born, note) values"
                " ('um', 10, '2009-03-05', 'a'), ('dois', null, null, null),"
                " ('três', 30, '2010-12-31', '')");
        connection = datatest::connectTo(db);
        buffer = std::make_unique<RecordBuffer>(*connection, "items");
        buffer->setSql({"select id, name, amount, born, note from t_item order by id"});
        buffer->open();
    }

    QString row(int id) const {
        return db.scalar(
            QStringLiteral("select concat_ws('|', name, coalesce(amount::text, 'NULL'),"
                           " coalesce(to_char(born, 'YYYY-MM-DD'), 'NULL'),"
                           " coalesce(note, 'NULL')) from t_item where id = %1")
                .arg(id));
    }

    testsupport::TestDatabase db;
    std::unique_ptr<data::Connection> connection;
    std::unique_ptr<RecordBuffer> buffer;
};

TEST_F(RecordBufferApply, AppendPostApplyInsertsOneRowAndTakesTheServerDefaults) {
    Events events(*buffer);
    buffer->append();
    EXPECT_EQ(buffer->state(), RecordBuffer::State::Insert);
    EXPECT_EQ(buffer->currentRow(), 3);
    buffer->setText("name", "quatro");
    buffer->setText("amount", ""); // empty for a number: NULL
    buffer->setText("born", "07/08/2011");
    buffer->setText("note", ""); // empty for a text column stays empty
    buffer->post();
    EXPECT_EQ(buffer->state(), RecordBuffer::State::Browse);
    EXPECT_EQ(buffer->changeCount(), 1);

    connection->startRecording();
    EXPECT_EQ(buffer->apply(), 0);
    const auto inserts = datatest::recordedStarting(*connection, "INSERT");
    ASSERT_EQ(inserts.size(), 1);
    EXPECT_EQ(inserts[0].sql, "INSERT INTO \"public\".\"t_item\" (\"name\", \"born\", \"note\")"
                              " VALUES ($1, $2, $3)"
                              " RETURNING \"id\", \"name\", \"amount\", \"born\", \"note\"");
    // The date in year-month-day order, which the server reads alike in every date style.
    EXPECT_EQ(inserts[0].params, QList<Value>({"quatro", "2011-08-07", ""}));

    EXPECT_EQ(row(4), "quatro|NULL|2011-08-07|");
    EXPECT_EQ(events.written, QList<int>({3}));
    EXPECT_TRUE(events.failed.isEmpty());
    EXPECT_EQ(buffer->changeCount(), 0);
    EXPECT_EQ(buffer->text("id"), "4"); // the serial default, read back
    EXPECT_TRUE(buffer->isNull("amount"));
}

TEST_F(RecordBufferApply, InsertFollowedByEditsBeforeApplyIsOneInsert) {
    buffer->append();
    buffer->setText("name", "first");
    buffer->post();
    buffer->edit();
    buffer->setText("name", "second");
    buffer->post();
    EXPECT_EQ(buffer->changeCount(), 1);

    connection->startRecording();
    EXPECT_EQ(buffer->apply(), 0);
    EXPECT_EQ(datatest::recordedStarting(*connection, "INSERT").size(), 1);
    EXPECT_TRUE(datatest::recordedStarting(*connection, "UPDATE").isEmpty());
    EXPECT_EQ(db.scalar("select name from t_item where id = 4"), "second");
}

TEST_F(RecordBufferApply, EditApplyUpdatesTheRowIdentifiedByTheValuesRead) {
    Events events(*buffer);
    buffer->setCurrentRow(1); // dois, with NULLs
    buffer->setText("amount", "20");
    EXPECT_EQ(buffer->state(), RecordBuffer::State::Edit);
    buffer->post();

    connection->startRecording();
    EXPECT_EQ(buffer->apply(), 0);
    const auto updates = datatest::recordedStarting(*connection, "UPDATE");
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0].sql,
              "UPDATE \"public\".\"t_item\" SET \"id\" = $1, \"name\" = $2, \"amount\" = $3,"
              " \"born\" = $4, \"note\" = $5"
              " WHERE \"id\" = $6 AND \"name\" = $7 AND \"amount\" IS NULL AND \"born\" IS NULL"
              " AND \"note\" IS NULL"
              " RETURNING \"id\", \"name\", \"amount\", \"born\", \"note\"");
    EXPECT_EQ(updates[0].params,
              QList<Value>({"2", "dois", "20", std::nullopt, std::nullopt, "2", "dois"}));
    EXPECT_EQ(row(2), "dois|20|NULL|NULL");
    EXPECT_EQ(row(1), "um|10|2009-03-05|a");
    EXPECT_EQ(events.written, QList<int>({1}));
    EXPECT_EQ(buffer->changeCount(), 0);
}

TEST_F(RecordBufferApply, EmptyTextForADateIsWrittenAsNull) {
    buffer->setText("born", "");
    buffer->setText("note", "");
    buffer->post();
    EXPECT_EQ(buffer->apply(), 0);
    EXPECT_EQ(row(1), "um|10|NULL|");
}

TEST_F(RecordBufferApply, ApplyingTwiceUpdatesTheRowWrittenTheFirstTime) {
    buffer->setText("name", "one");
    buffer->setDate("born", QDate(2001, 2, 3));
    buffer->post();
    ASSERT_EQ(buffer->apply(), 0);

    buffer->setText("name", "uno");
    buffer->post();
    EXPECT_EQ(buffer->apply(), 0);
    EXPECT_EQ(row(1), "uno|10|2001-02-03|a");

    buffer->append();
    buffer->setText("name", "novo");
    buffer->post();
    ASSERT_EQ(buffer->apply(), 0);
    buffer->setText("amount", "5");
    buffer->post();
    EXPECT_EQ(buffer->apply(), 0);
    EXPECT_EQ(row(4), "novo|5|NULL|NULL");
    EXPECT_EQ(db.scalar("select count(*) from t_item"), "4");
}

TEST_F(RecordBufferApply, RemoveApplyDeletesTheRow) {
    Events events(*buffer);
    buffer->setCurrentRow(1);
    buffer->remove();
    EXPECT_EQ(buffer->rowCount(), 2);
    EXPECT_EQ(buffer->text("name"), "três");
    EXPECT_EQ(buffer->changeCount(), 1);

    connection->startRecording();
    EXPECT_EQ(buffer->apply(), 0);
    const auto deletes = datatest::recordedStarting(*connection, "DELETE");
    ASSERT_EQ(deletes.size(), 1);
    EXPECT_EQ(deletes[0].sql, "DELETE FROM \"public\".\"t_item\" WHERE \"id\" = $1 AND"
                              " \"name\" = $2 AND \"amount\" IS NULL AND \"born\" IS NULL AND"
                              " \"note\" IS NULL");
    EXPECT_EQ(db.scalar("select string_agg(name, ',' order by id) from t_item"), "um,três");
    EXPECT_EQ(events.written, QList<int>({-1}));
}

TEST_F(RecordBufferApply, RemovingAnUnappliedInsertOnlyDropsIt) {
    buffer->append();
    buffer->setText("name", "never");
    buffer->post();
    buffer->remove();
    EXPECT_EQ(buffer->changeCount(), 0);
    EXPECT_EQ(buffer->rowCount(), 3);

    connection->startRecording();
    EXPECT_EQ(buffer->apply(), 0);
    EXPECT_TRUE(connection->recorded().isEmpty());
}

TEST_F(RecordBufferApply, CancelDropsTheUnpostedChange) {
    buffer->setCurrentRow(1);
    buffer->setText("name", "changed");
    buffer->cancel();
    EXPECT_EQ(buffer->text("name"), "dois");
    EXPECT_EQ(buffer->state(), RecordBuffer::State::Browse);

    buffer->append();
    buffer->setText("name", "gone");
    buffer->cancel();
    EXPECT_EQ(buffer->rowCount(), 3);
    EXPECT_EQ(buffer->currentRow(), 1);
    EXPECT_EQ(buffer->changeCount(), 0);
}

TEST_F(RecordBufferApply, MovingToAnotherRowPostsThePendingEdit) {
    buffer->setText("name", "moved");
    buffer->next();
    EXPECT_EQ(buffer->state(), RecordBuffer::State::Browse);
    EXPECT_EQ(buffer->changeCount(), 1);
    EXPECT_EQ(buffer->textAt(0, 1), "moved");
}

TEST_F(RecordBufferApply, WritingIntoAnEmptyBufferStartsANewRow) {
    buffer->close();
    buffer->setSql({"select id, name from t_item where id < 0"});
    buffer->open();
    buffer->setText("name", "fresh");
    EXPECT_EQ(buffer->state(), RecordBuffer::State::Insert);
    EXPECT_EQ(buffer->apply(), 0); // posts first
    EXPECT_EQ(db.scalar("select count(*) from t_item where name = 'fresh'"), "1");
}

TEST_F(RecordBufferApply, ApplyWithNothingLoggedSendsNothing) {
    connection->startRecording();
    EXPECT_EQ(buffer->apply(), 0);
    EXPECT_TRUE(connection->recorded().isEmpty());
}

TEST_F(RecordBufferApply, BeforePostRuleRunsOnEveryPost) {
    int runs = 0;
    buffer->setBeforePost([&runs](RecordBuffer& b) {
        ++runs;
        b.clear("note");
    });
    buffer->setText("name", "x");
    buffer->post();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(buffer->isNull("note"));
    buffer->post(); // nothing pending: no rule
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(buffer->apply(), 0);
    EXPECT_EQ(row(1), "x|10|2009-03-05|NULL");
}

TEST_F(RecordBufferApply, ARowChangedUnderneathFailsAndStaysWhileTheOthersCommit) {
    Events events(*buffer);
    buffer->setText("name", "mine");
    buffer->post();
    buffer->setCurrentRow(2);
    buffer->setText("amount", "33");
    buffer->post();
    db.exec("update t_item set amount = 11 where id = 1");

    EXPECT_EQ(buffer->apply(), 1);
    EXPECT_EQ(events.failed, QList<int>({0}));
    EXPECT_EQ(events.written, QList<int>({2}));
    EXPECT_FALSE(events.messages.isEmpty());
    EXPECT_EQ(row(1), "um|11|2009-03-05|a");
    EXPECT_EQ(row(3), "três|33|2010-12-31|");
    EXPECT_EQ(buffer->changeCount(), 1);
    EXPECT_EQ(buffer->textAt(0, 1), "mine");

    // Still stale: it keeps failing rather than overwriting the other change.
    EXPECT_EQ(buffer->apply(), 1);
    EXPECT_EQ(row(1), "um|11|2009-03-05|a");
}

TEST_F(RecordBufferApply, AFailingStatementIsRolledBackToItsSavepointOnly) {
    Events events(*buffer);
    buffer->setCurrentRow(1);
    buffer->setText("id", "1"); // duplicate key
    buffer->post();
    buffer->append();
    buffer->setText("name", "ok");
    buffer->post();
    buffer->first();
    buffer->remove();

    EXPECT_EQ(buffer->apply(), 1);
    EXPECT_EQ(events.failed, QList<int>({0}));
    EXPECT_TRUE(events.messages[0].contains("duplicate key")) << events.messages[0].toStdString();
    EXPECT_EQ(events.written, QList<int>({2, -1}));
    EXPECT_EQ(db.scalar("select string_agg(name, ',' order by id) from t_item"), "dois,três,ok");
    EXPECT_EQ(buffer->changeCount(), 1);
}

TEST_F(RecordBufferApply, AStatementMatchingSeveralRowsChangesNone) {
    db.exec("create table t_twin (name text, amount integer)");
    db.exec("insert into t_twin values ('same', 1), ('same', 1)");
    RecordBuffer twins(*connection, "twins");
    twins.setSql({"select name, amount from t_twin"});
    twins.open();
    Events events(twins);
    twins.setText("amount", "2");
    twins.post();

    EXPECT_EQ(twins.apply(), 1);
    EXPECT_EQ(events.failed, QList<int>({0}));
    EXPECT_EQ(db.scalar("select sum(amount) from t_twin"), "2");
}

TEST_F(RecordBufferApply, AQueryThatReadsNoSingleTableCannotBeApplied) {
    db.exec("create table t_other (id integer, label text)");
    db.exec("insert into t_other values (1, 'x')");
    const QStringList queries[] = {
        {"select i.id, i.name, o.label from t_item i join t_other o on o.id = i.id"},
        {"select 1 as id, 'x' as name"},
    };
    for (const QStringList& sql : queries) {
        SCOPED_TRACE(sql.join(' ').toStdString());
        RecordBuffer joined(*connection, "joined");
        joined.setSql(sql);
        joined.open();
        Events events(joined);
        joined.setText("name", "changed");
        joined.post();
        EXPECT_EQ(joined.apply(), 1);
        EXPECT_EQ(events.failed, QList<int>({0}));
        EXPECT_EQ(joined.changeCount(), 1);
    }
    EXPECT_EQ(row(1), "um|10|2009-03-05|a");
}

TEST_F(RecordBufferApply, OnlyTheTablesColumnsAreWritten) {
    RecordBuffer mixed(*connection, "mixed");
    mixed.setSql({"select id, name, upper(name) as shout, amount from t_item where id = 1"});
    mixed.open();
    mixed.setText("shout", "IGNORED");
    mixed.setText("amount", "12");
    mixed.post();
    EXPECT_EQ(mixed.apply(), 0);
    EXPECT_EQ(row(1), "um|12|2009-03-05|a");
}

TEST_F(RecordBufferApply, AnAbortedTransactionOnTheConnectionDoesNotBlockApply) {
    connection->begin();
    EXPECT_THROW(connection->exec("select * from no_such_table"), data::DatabaseError);
    ASSERT_EQ(connection->transactionStatus(), data::Connection::TransactionStatus::Failed);

    buffer->setText("name", "after");
    buffer->post();
    EXPECT_EQ(buffer->apply(), 0);
    EXPECT_EQ(row(1), "after|10|2009-03-05|a");
    EXPECT_EQ(connection->transactionStatus(), data::Connection::TransactionStatus::Idle);
}

TEST_F(RecordBufferApply, InsideTheCallersTransactionTheCallerDecides) {
    connection->begin();
    buffer->setText("name", "undone");
    buffer->post();
    EXPECT_EQ(buffer->apply(), 0);
    EXPECT_EQ(connection->transactionStatus(), data::Connection::TransactionStatus::InTransaction);
    connection->rollback();
    EXPECT_EQ(row(1), "um|10|2009-03-05|a");
}

TEST_F(RecordBufferApply, EveryRowHasItsSavepointInsideOneTransaction) {
    buffer->setText("amount", "1");
    buffer->post();
    buffer->next();
    buffer->setText("amount", "2");
    buffer->post();
    connection->startRecording();
    ASSERT_EQ(buffer->apply(), 0);
    QStringList shape;
    for (const QString& sql : datatest::recordedTexts(*connection)) {
        if (!sql.startsWith("select", Qt::CaseInsensitive)) { // the table lookup, once
            shape.append(sql.section(' ', 0, 0));
        }
    }
    EXPECT_EQ(shape,
              QStringList({"BEGIN", "SAVEPOINT", "UPDATE", "SAVEPOINT", "UPDATE", "COMMIT"}));
}

} // namespace
