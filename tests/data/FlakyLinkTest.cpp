#include "DataTestSupport.h"
#include "FaultyRelay.h"
#include "data/Faults.h"
#include "data/RecordBuffer.h"
#include "data/Transaction.h"
#include "data/WaitWatcher.h"

#include <gtest/gtest.h>

namespace {

using data::DatabaseError;
using data::RecordBuffer;
using data::Transaction;
using testsupport::FaultyRelay;
using testsupport::TestDatabase;
using Fault = DatabaseError::Fault;
using std::chrono::seconds;

// The program's connection goes through a relay that breaks the link on demand; the bounds are
// short, so that a wait given up ends soon.
class FlakyLink : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec("create table t_main (id integer primary key, name text)");
        data::ConnectionParams params{FaultyRelay::host(), db.name(), "postgres", std::nullopt,
                                      relay.port()};
        params.bounds = {seconds(1), seconds(1), seconds(1)};
        connection = data::Connection::open(params);
        main = std::make_unique<RecordBuffer>(*connection, "main");
        main->setSql({"select id, name from t_main"});
        main->open();
        QObject::connect(main.get(), &RecordBuffer::afterUpdate, [this] { ++announced; });
    }

    // The next statement the program sends.
    int next() const { return int(relay.statements().size()) + 1; }

    // Types a new row and writes it within an action whose commit meets the fault.
    void storeFirst(std::optional<FaultyRelay::Fault> atCommit, bool serverReachable = true) {
        Transaction transaction(*connection);
        transaction.afterCommit([this] { ++finished; });
        main->append();
        main->setText("id", "1");
        main->setText("name", "first");
        main->apply();
        if (atCommit) {
            relay.arm(*atCommit, next());
        }
        relay.setRefusing(!serverReachable);
        transaction.commit();
    }

    QString stored() const {
        return db.scalar("select string_agg(id || ' ' || name, ',') from t_main");
    }

    TestDatabase db;
    FaultyRelay relay{TestDatabase::host() + "/.s.PGSQL." + QString::number(TestDatabase::port())};
    std::unique_ptr<data::Connection> connection;
    std::unique_ptr<RecordBuffer> main;
    int announced = 0;
    int finished = 0;
};

TEST_F(FlakyLink, ACommitWhoseAnswerIsLostButWhichWentThroughIsDone) {
    storeFirst(FaultyRelay::Fault::AnswerLost);

    EXPECT_TRUE(relay.faultHappened());
    EXPECT_EQ(stored(), "1 first");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(main->state(), RecordBuffer::State::Browse);
    EXPECT_EQ(main->changeCount(), 0);
    EXPECT_TRUE(relay.statements().last().contains("txid_status"));
}

TEST_F(FlakyLink, ACommitThatNeverReachedTheServerFailsAndGivesTheTypedRowBack) {
    try {
        storeFirst(FaultyRelay::Fault::CutBefore);
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.fault(), Fault::ConnectionLost);
    }
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(main->state(), RecordBuffer::State::Insert);
    EXPECT_EQ(main->text("name"), "first");
}

// The server cannot be reached to ask: the action is not known to have failed nor to have
// succeeded. The next action asks first; stored after all, the first is finished and what was
// typed since is kept as a change of the stored row.
TEST_F(FlakyLink, AnUnknownOutcomeIsAskedForByTheNextActionBeforeItWrites) {
    try {
        storeFirst(FaultyRelay::Fault::AnswerLost, false);
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.fault(), Fault::OutcomeUnknown);
        EXPECT_EQ(data::userReason(e).left(41), "A conexão com o banco de dados caiu antes");
    }
    EXPECT_NE(connection->unsettledAction(), 0u);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(main->state(), RecordBuffer::State::Insert);
    main->setText("name", "changed");

    // Still out of reach: nothing is written, and it is still not known.
    try {
        Transaction early(*connection);
        FAIL() << "began without knowing";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.fault(), Fault::OutcomeUnknown);
    }

    relay.setRefusing(false);
    const qsizetype sent = relay.statements().size();
    Transaction next(*connection);
    EXPECT_TRUE(next.finishedEarlierAction());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(connection->unsettledAction(), 0u);
    // It only asked.
    EXPECT_EQ(relay.statements().mid(sent).filter("txid_status").size(),
              relay.statements().size() - sent);
    EXPECT_EQ(stored(), "1 first");
    EXPECT_EQ(main->state(), RecordBuffer::State::Edit);
    EXPECT_EQ(main->text("name"), "changed");

    Transaction change(*connection);
    main->apply();
    change.commit();
    EXPECT_EQ(stored(), "1 changed");
}

TEST_F(FlakyLink, AnUnknownOutcomeFoundAbortedLetsTheNextActionWrite) {
    EXPECT_THROW(storeFirst(FaultyRelay::Fault::CutBefore, false), DatabaseError);
    relay.setRefusing(false);

    Transaction next(*connection);
    EXPECT_FALSE(next.finishedEarlierAction());
    main->apply();
    next.commit();
    EXPECT_EQ(stored(), "1 first");
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(announced, 1);
}

TEST_F(FlakyLink, AnUnknownOutcomeIsForgottenWhenItsRecordLeavesTheBuffer) {
    EXPECT_THROW(storeFirst(FaultyRelay::Fault::AnswerLost, false), DatabaseError);
    relay.setRefusing(false);
    main->open();

    Transaction next(*connection);
    EXPECT_FALSE(next.finishedEarlierAction());
    EXPECT_EQ(finished, 0);
}

TEST_F(FlakyLink, AHeldAnswerIsGivenUpWithinTheBoundsAndNothingIsWritten) {
    try {
        Transaction transaction(*connection);
        relay.arm(FaultyRelay::Fault::Hold, next());
        connection->exec("insert into t_main (id) values (1)");
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.fault(), Fault::TimedOut);
        EXPECT_EQ(data::userReason(e),
                  "O banco de dados não respondeu a tempo. Nada foi gravado; tente novamente.");
    }
    EXPECT_TRUE(relay.statements().last().startsWith("insert"));
    EXPECT_EQ(stored(), "");
    // The link was closed; the next statement connects again.
    EXPECT_EQ(connection->exec("select 1").text(0, 0), "1");
}

TEST_F(FlakyLink, AWaitForALockHeldElsewhereEndsAtTheLockBound) {
    db.exec("insert into t_main values (1, 'first')");
    auto other = datatest::connectTo(db);
    other->begin();
    other->exec("select * from t_main for update");
    main->open();
    try {
        Transaction transaction(*connection);
        main->setText("name", "changed");
        main->apply();
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.fault(), Fault::TimedOut);
    }
    other->rollback();
    EXPECT_EQ(stored(), "1 first");
    EXPECT_EQ(main->text("name"), "changed");
}

// The bounds hold for the action's transaction only: nothing stays on the session.
TEST_F(FlakyLink, TheBoundsAreSetForTheTransactionAlone) {
    {
        Transaction transaction(*connection);
        const data::Result set =
            connection->exec("select current_setting('lock_timeout'),"
                             " current_setting('statement_timeout'),"
                             " current_setting('idle_in_transaction_session_timeout')");
        EXPECT_EQ(set.text(0, 0), "1s");
        EXPECT_EQ(set.text(0, 1), "1s");
        EXPECT_EQ(set.text(0, 2), "4s"); // the answer's bound and the grace of a cancel
        transaction.commit();
    }
    const data::Result after = connection->exec("select current_setting('lock_timeout'),"
                                                " current_setting('statement_timeout')");
    EXPECT_EQ(after.text(0, 0), "0");
    EXPECT_EQ(after.text(0, 1), "0");
}

// Cancels at its first tick.
struct CancellingWatcher : data::WaitWatcher {
    bool waiting(std::chrono::milliseconds) override { return ++ticks == 1; }
    void answered() override { ++answers; }
    int ticks = 0;
    int answers = 0;
};

TEST_F(FlakyLink, ACancelledStatementEndsItsActionAndNothingIsWritten) {
    CancellingWatcher watcher;
    try {
        Transaction transaction(*connection);
        main->append();
        main->setText("id", "1");
        main->apply();
        connection->setWaitWatcher(&watcher);
        connection->exec("select pg_sleep(5)");
        FAIL() << "not cancelled";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.fault(), Fault::Cancelled);
        EXPECT_EQ(data::userReason(e), "A operação foi cancelada. Nada foi gravado.");
    }
    connection->setWaitWatcher(nullptr);
    EXPECT_GE(watcher.ticks, 1);
    EXPECT_GE(watcher.answers, 1);
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(main->state(), RecordBuffer::State::Insert);
    EXPECT_EQ(connection->exec("select 1").text(0, 0), "1");
}

// A cancel that comes too late for its statement still ends the action before its next one.
TEST_F(FlakyLink, AnActionCancelledAfterItsStatementAnsweredRunsNoFurtherStatement) {
    CancellingWatcher watcher;
    Transaction transaction(*connection);
    relay.arm(FaultyRelay::Fault::Delay, next(), std::chrono::milliseconds(300));
    connection->setWaitWatcher(&watcher);
    EXPECT_EQ(connection->exec("select 1").text(0, 0), "1");
    connection->setWaitWatcher(nullptr);
    const qsizetype sent = relay.statements().size();
    try {
        connection->exec("select 2");
        FAIL() << "ran after the cancel";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.fault(), Fault::Cancelled);
    }
    EXPECT_EQ(relay.statements().size(), sent);
}

} // namespace
