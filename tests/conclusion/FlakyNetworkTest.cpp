#include "CaseNames.h"
#include "FlakyNetworkSupport.h"

#include <thread>

namespace conclusiontest {

namespace {

const QString timedOut = QStringLiteral("Erro: Erro na Gravação da Notificação\nO banco de dados "
                                        "não respondeu a tempo. Nada foi gravado; tente "
                                        "novamente.");

// The statement of the write whose text starts so, counted as the relay counts.
int statementOf(const FaultyRelay& relay, qsizetype start, const QString& beginning) {
    const QStringList sent = relay.statements();
    for (qsizetype i = start; i < sent.size(); ++i) {
        if (sent[i].startsWith(beginning)) {
            return int(i) + 1;
        }
    }
    return 0;
}

// An undisturbed new notification: the statement numbers of its INSERT and its COMMIT counted
// from the click, its boxes and the rows it stores.
struct CleanSave {
    int insert = 0;
    int commit = 0;
    QStringList boxes;
    QString stored;
};

class FlakySave : public FlakyNetwork {
protected:
    CleanSave cleanSave() {
        TFrmConclusao& f = prepare(Write::NewWithNamesakes);
        const qsizetype start = relay->statements().size();
        act(Write::NewWithNamesakes, f);
        CleanSave clean;
        clean.insert =
            statementOf(*relay, start, "INSERT INTO \"dbkorva\".\"tb_notificacao\" ") - int(start);
        clean.commit = statementOf(*relay, start, "COMMIT") - int(start);
        clean.boxes = shownTexts();
        clean.stored = database();
        return clean;
    }

    // The sessions of the test database other than the test's own: the window's and any left by
    // a vanished window.
    QString otherSessions() const {
        return db.scalar("select count(*) from pg_stat_activity where datname = current_database()"
                         " and pid <> pg_backend_pid() and state = 'idle in transaction'");
    }
};

// A reply that never comes is given up within the bounds: the action ends as a failure in the
// system's words when nothing was committed, and as the success it was when the server had
// committed; nothing typed is lost either way.
TEST_F(FlakySave, AHeldReplyEndsTheSaveWithinItsBound) {
    const CleanSave clean = cleanSave();
    const QString bounds = QStringLiteral("LockTimeout=1\nStatementTimeout=1\nNetworkTimeout=1");
    const struct {
        const char* what;
        int statement;
        bool committed;
    } cases[] = {{"the notification's INSERT", clean.insert, false},
                 {"the COMMIT", clean.commit, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TFrmConclusao& f = prepare(Write::NewWithNamesakes, bounds);
        const QString before = database();
        const QStringList typedBefore = typed(f);
        relay->arm(FaultyRelay::Fault::Hold, nextStatement() + c.statement - 1);

        act(Write::NewWithNamesakes, f);

        ASSERT_TRUE(relay->faultHappened());
        if (c.committed) {
            EXPECT_EQ(shownTexts(), clean.boxes);
            EXPECT_EQ(database(), clean.stored);
            continue;
        }
        EXPECT_EQ(shownTexts(), QStringList({timedOut}));
        EXPECT_EQ(database(), before);
        EXPECT_EQ(typed(f), typedBefore);
        again(Write::NewWithNamesakes, f);
        EXPECT_EQ(shownTexts(), clean.boxes);
        EXPECT_EQ(database(), clean.stored);
    }
}

// The link of a save breaks after the key lock was taken, and the server keeps the vanished
// window's session with its lock. Salvar again waits for the lock no longer than its bound; the
// server ends the abandoned session once it has sat idle past the statement bound, and then the
// save goes through.
TEST_F(FlakySave, AnOrphanedSessionHoldsTheKeyOnlyForABoundedTime) {
    const CleanSave clean = cleanSave();
    TFrmConclusao& f =
        prepare(Write::NewWithNamesakes,
                QStringLiteral("LockTimeout=1\nStatementTimeout=3\nNetworkTimeout=1"));
    const QString before = database();
    const QStringList typedBefore = typed(f);
    relay->arm(FaultyRelay::Fault::Orphan, nextStatement() + clean.insert - 1);

    act(Write::NewWithNamesakes, f);
    ASSERT_TRUE(relay->faultHappened());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(shownTexts()[0].contains("A conexão com o banco de dados foi perdida"));
    EXPECT_EQ(otherSessions(), "1");

    again(Write::NewWithNamesakes, f);
    EXPECT_EQ(shownTexts(), QStringList({timedOut}));
    EXPECT_EQ(database(), before);
    EXPECT_EQ(typed(f), typedBefore);

    for (int tries = 0; tries < 200 && otherSessions() != "0"; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_EQ(otherSessions(), "0");
    again(Write::NewWithNamesakes, f);
    EXPECT_EQ(shownTexts(), clean.boxes);
    EXPECT_EQ(database(), clean.stored);
}

// A save waits for the key held by another window. After about a second the window shows that
// it is working; meanwhile it takes no input; the user cancels: nothing is written, the record
// stays as typed, and Salvar again stores it once the other window is done.
TEST_F(FlakySave, ASlowSaveCanBeCancelled) {
    const CleanSave clean = cleanSave();
    TFrmConclusao& f =
        prepare(Write::NewWithNamesakes, QStringLiteral("LockTimeout=60\nStatementTimeout=60"));
    waits = std::make_unique<ui::WaitIndicator>(f);
    waits->watch(conexao->SQLCnctnKorvaNet());
    const QString before = database();
    const QStringList typedBefore = typed(f);
    auto other = data::Connection::open({testsupport::TestDatabase::host(), db.name(), "postgres",
                                         std::nullopt, testsupport::TestDatabase::port()});
    other->begin();
    other->exec("select pg_advisory_xact_lock(hashtextextended($1, 0))",
                {"A90|0001234|10/03/2009|530010"});
    int shown = 0;
    QObject::connect(waits.get(), &ui::WaitIndicator::workingChanged, [&](bool working) {
        if (!working) {
            return;
        }
        ++shown;
        // The user clicks Cancelar of the window: the form takes no input while it waits.
        f.runInput([&] { f.click(*f.BtBtnCancelar); });
        waits->cancel();
    });

    act(Write::NewWithNamesakes, f);

    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(waits->isWorking());
    EXPECT_EQ(shownTexts(), QStringList({"Erro: Erro na Gravação da Notificação\nA operação foi "
                                         "cancelada. Nada foi gravado."}));
    EXPECT_EQ(database(), before);
    EXPECT_EQ(typed(f), typedBefore);
    EXPECT_FALSE(f.isTerminated());

    other->rollback();
    again(Write::NewWithNamesakes, f);
    EXPECT_EQ(shownTexts(), clean.boxes);
    EXPECT_EQ(database(), clean.stored);
}

struct Unknown {
    const char* what;
    Write write;
    FaultyRelay::Fault fault; // at the COMMIT
    bool committed;
    QString question; // the box that says the outcome is not known
};

// The answer to COMMIT is lost and the server cannot be reached to ask: the user is told that
// the outcome is not known, nothing is blamed on another user, and the record stays. Once the
// server is back, the next click finds out before it writes: a write that went through ends as
// its success did, with every box and question; one that did not is made now, once.
class UnknownOutcome : public FlakyNetwork, public ::testing::WithParamInterface<Unknown> {};

TEST_P(UnknownOutcome, TheNextClickFindsOutBeforeItWrites) {
    const Unknown& c = GetParam();
    const QString bounds = QStringLiteral("LockTimeout=1\nStatementTimeout=1\nNetworkTimeout=1");
    TFrmConclusao& clean = prepare(c.write, bounds);
    const QString before = database();
    const QStringList typedBefore = typed(clean);
    const qsizetype start = relay->statements().size();
    act(c.write, clean);
    const int commit = statementOf(*relay, start, "COMMIT") - int(start);
    const QStringList cleanBoxes = shownTexts();
    const QString stored = database();

    TFrmConclusao& f = prepare(c.write, bounds);
    relay->arm(c.fault, nextStatement() + commit - 1);
    relay->setRefusing(true);
    act(c.write, f);

    ASSERT_TRUE(relay->faultHappened());
    ASSERT_EQ(boxesOf(c.write).size(), 1);
    EXPECT_TRUE(boxesOf(c.write)[0].startsWith("Erro: " + c.question +
                                               "\nA conexão com o banco de dados caiu antes da "
                                               "confirmação"))
        << boxesOf(c.write)[0].toStdString();
    EXPECT_EQ(database(), c.committed ? stored : before);
    EXPECT_EQ(typed(f), typedBefore);
    EXPECT_FALSE(f.isTerminated());

    // Still out of reach: it is still not known, and nothing is written.
    again(c.write, f);
    ASSERT_EQ(boxesOf(c.write).size(), 1);
    EXPECT_TRUE(boxesOf(c.write)[0].startsWith("Erro: " + c.question));

    relay->setRefusing(false);
    again(c.write, f);
    EXPECT_EQ(database(), stored);
    EXPECT_EQ(shownTexts(), cleanBoxes);
    EXPECT_TRUE(f.isTerminated());
}

INSTANTIATE_TEST_SUITE_P(
    Writes, UnknownOutcome,
    ::testing::Values(
        Unknown{"new notification stored", Write::NewWithNamesakes, FaultyRelay::Fault::AnswerLost,
                true, "Não foi possível saber se a Gravação da Notificação foi concluída."},
        Unknown{"new notification not stored", Write::NewWithNamesakes,
                FaultyRelay::Fault::CutBefore, false,
                "Não foi possível saber se a Gravação da Notificação foi concluída."},
        Unknown{"conclusion stored", Write::Conclusion, FaultyRelay::Fault::AnswerLost, true,
                "Não foi possível saber se a Gravação da Notificação foi concluída."},
        Unknown{"deletion done", Write::Deletion, FaultyRelay::Fault::AnswerLost, true,
                "Não foi possível saber se a Exclusão da Notificação foi concluída."}),
    testnames::ByWhat{});

} // namespace

} // namespace conclusiontest
