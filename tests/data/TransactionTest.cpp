#include "data/Transaction.h"

#include "DataTestSupport.h"
#include "data/Faults.h"
#include "data/RecordBuffer.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using data::DatabaseError;
using data::RecordBuffer;
using data::Transaction;
using Fault = data::DatabaseError::Fault;

// Two buffers on two tables, written by one user action; the second table refuses a name that
// a trigger rejects, as a full disk or a lost server would refuse the statement.
class ActionTransaction : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec("create table t_mark (id integer primary key, mark text)");
        db.exec("insert into t_mark values (1, '1'), (2, '1')");
        db.exec("create table t_main (id serial primary key, name text)");
        db.exec("create function refuse() returns trigger language plpgsql as $$ begin"
                " if new.name = 'refused' then raise exception 'refused by trigger'; end if;"
                " return new; end $$");
        db.exec("create trigger t_main_refuse before insert or update on t_main"
                " for each row execute function refuse()");
        connection = datatest::connectTo(db);
        marks = std::make_unique<RecordBuffer>(*connection, "marks");
        main = std::make_unique<RecordBuffer>(*connection, "main");
        marks->setSql({"select id, mark from t_mark order by id"});
        main->setSql({"select id, name from t_main"});
        marks->open();
        main->open();
        QObject::connect(main.get(), &RecordBuffer::afterUpdate,
                         [this](int row) { events.append(QStringLiteral("main %1").arg(row)); });
    }

    // The action: un-mark every row, then insert the main row typed as the name.
    void write(const QString& name) {
        main->append();
        main->setText("name", name);
        Transaction transaction(*connection);
        transaction.keep(*main);
        for (marks->first(); !marks->atEnd(); marks->next()) {
            marks->clear("mark");
            marks->apply();
        }
        transaction.afterCommit([this] { events.append("committed"); });
        main->post();
        main->apply();
        events.append("applied");
        transaction.commit();
    }

    QString markedRows() const {
        return db.scalar("select string_agg(id || ':' || coalesce(mark, 'NULL'), ',' order by id)"
                         " from t_mark");
    }

    testsupport::TestDatabase db;
    std::unique_ptr<data::Connection> connection;
    std::unique_ptr<RecordBuffer> marks, main;
    QStringList events;
};

TEST_F(ActionTransaction, AFailingRowUndoesEveryWriteAndGivesTheTypedRowBack) {
    try {
        write("refused");
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.fault(), Fault::Other);
        EXPECT_EQ(data::userReason(e), "refused by trigger");
    }
    EXPECT_EQ(markedRows(), "1:1,2:1");
    EXPECT_EQ(db.scalar("select count(*) from t_main"), "0");
    EXPECT_TRUE(events.isEmpty());
    // The main row is being typed again, its value intact; nothing is left to write.
    EXPECT_EQ(main->state(), RecordBuffer::State::Insert);
    EXPECT_EQ(main->text("name"), "refused");
    EXPECT_EQ(main->changeCount(), 0);
    EXPECT_EQ(marks->changeCount(), 0);
    EXPECT_EQ(connection->transaction(), nullptr);
    EXPECT_EQ(connection->transactionStatus(), data::Connection::TransactionStatus::Idle);

    // Once the cause is gone, the same buffers write everything.
    main->setText("name", "accepted");
    main->post();
    Transaction retry(*connection);
    for (marks->first(); !marks->atEnd(); marks->next()) {
        marks->clear("mark");
        marks->apply();
    }
    main->apply();
    retry.commit();
    EXPECT_EQ(markedRows(), "1:NULL,2:NULL");
    EXPECT_EQ(db.scalar("select string_agg(name, ',') from t_main"), "accepted");
    EXPECT_EQ(main->changeCount(), 0);
    EXPECT_EQ(events, QStringList({"main 0"}));
}

TEST_F(ActionTransaction, WrittenRowsAreAnnouncedOnlyAfterTheCommit) {
    write("one");
    EXPECT_EQ(events, QStringList({"applied", "committed", "main 0"}));
    EXPECT_EQ(markedRows(), "1:NULL,2:NULL");
    EXPECT_EQ(main->state(), RecordBuffer::State::Browse);
}

TEST_F(ActionTransaction, ARowChangedByAnotherUserFailsTheAction) {
    db.exec("update t_mark set mark = '2' where id = 2");
    try {
        write("one");
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.fault(), Fault::RowChanged);
    }
    EXPECT_EQ(markedRows(), "1:1,2:2");
    EXPECT_EQ(db.scalar("select count(*) from t_main"), "0");
}

// The server ends the program's session (as a restart does) while the user is typing.
class DroppedConnection : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec("create table t_main (id serial primary key, name text)");
        connection = datatest::connectTo(db);
    }

    void dropSession() {
        const QString pid = connection->exec("select pg_backend_pid()").text(0, 0);
        db.exec("select pg_terminate_backend(" + pid + ", 5000)");
    }

    testsupport::TestDatabase db;
    std::unique_ptr<data::Connection> connection;
};

TEST_F(DroppedConnection, TheNextStatementConnectsAgainWithTheSameSettings) {
    const QString before = connection->exec("select pg_backend_pid()").text(0, 0);
    dropSession();
    const data::Result result = connection->exec(
        "select pg_backend_pid(), $1::date, current_setting('client_encoding')", {"2009-03-05"});
    EXPECT_NE(result.text(0, 0), before);
    EXPECT_EQ(result.text(0, 1), "05/03/2009");
    EXPECT_EQ(result.text(0, 2), "UTF8");
}

TEST_F(DroppedConnection, ATransactionLostWithItsConnectionIsNeverContinuedOnANewOne) {
    RecordBuffer main(*connection, "main");
    main.setSql({"select id, name from t_main"});
    main.open();
    try {
        Transaction transaction(*connection);
        main.append();
        main.setText("name", "first");
        main.apply();
        dropSession();
        main.append();
        main.setText("name", "second");
        main.apply();
        transaction.commit();
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.fault(), Fault::ConnectionLost);
        EXPECT_EQ(data::userReason(e), "A conexão com o banco de dados foi perdida. Verifique o "
                                       "servidor e tente novamente.");
    }
    EXPECT_EQ(db.scalar("select count(*) from t_main"), "0");
    // Back to the first row being typed, as before the action wrote it.
    EXPECT_EQ(main.rowCount(), 1);
    EXPECT_EQ(main.state(), RecordBuffer::State::Insert);
    EXPECT_EQ(main.text("name"), "first");
    // The action is over; the next one runs on a new connection.
    Transaction again(*connection);
    main.apply();
    again.commit();
    EXPECT_EQ(db.scalar("select string_agg(name, ',') from t_main"), "first");
}

TEST(DatabaseFaults, TheServersRefusalsAUserCanActOnAreNamed) {
    testsupport::TestDatabase db;
    db.exec("create table t_main (id serial primary key, name text)");
    db.exec("alter database " + db.name() + " set default_transaction_read_only = on");
    auto connection = datatest::connectTo(db);
    try {
        connection->exec("insert into t_main (name) values ($1)", {"x"});
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.fault(), Fault::ReadOnly);
        EXPECT_EQ(data::failureText("Erro na Gravação da Notificação", e),
                  "Erro na Gravação da Notificação\nO banco de dados está somente para leitura.");
    }
    const DatabaseError full("could not extend file", Fault::DiskFull);
    EXPECT_EQ(data::userReason(full), "Não há espaço em disco no servidor do banco de dados.");
}

// A fault of the program fails the action like any other, but its own text (a column name, a
// row number) is no reason a user can act on: the box names it as the program's.
TEST(DatabaseFaults, AProgramFaultIsNeverGivenAsTheReason) {
    const data::BufferError unknownColumn("unknown column: nu_idadee");
    const std::logic_error broken("a user action's transaction is already running");
    for (const std::exception* fault : {static_cast<const std::exception*>(&unknownColumn),
                                        static_cast<const std::exception*>(&broken)}) {
        SCOPED_TRACE(fault->what());
        EXPECT_EQ(data::failureText("Erro na Gravação da Notificação", *fault),
                  "Erro na Gravação da Notificação\nErro interno do programa. Os detalhes foram "
                  "registrados para o suporte.");
    }
    // A server's message that names no known fault is still the server's own.
    const DatabaseError refused("ERROR:  refused by trigger\nCONTEXT: x", Fault::Other);
    EXPECT_EQ(data::userReason(refused), "refused by trigger");
}

} // namespace
