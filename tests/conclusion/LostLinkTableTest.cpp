#include "CaseNames.h"
#include "FlakyNetworkSupport.h"

namespace conclusiontest {

namespace {

const QString connectionLost = QStringLiteral("A conexão com o banco de dados foi perdida.");

struct Case {
    const char* what;
    Write write;
    FaultyRelay::Fault fault;
};

// Every statement of each write, the link broken there: before the statement reaches the server,
// or after the server answered it, the answer lost. The user hears the truth: the write stored as
// in an undisturbed run, with all its boxes and questions, or nothing stored, one box saying the
// link was lost, everything typed still on screen, and Salvar (or Excluir) again stores it once.
class LostLinkTable : public FlakyNetwork, public ::testing::WithParamInterface<Case> {};

TEST_P(LostLinkTable, EveryStatementOfTheWrite) {
    const Case& c = GetParam();

    // The undisturbed run.
    TFrmConclusao& clean = prepare(c.write);
    const QString before = database();
    const QStringList typedBefore = typed(clean);
    const qsizetype start = relay->statements().size();
    act(c.write, clean);
    const QStringList statements = relay->statements().mid(start);
    const QStringList cleanBoxes = shownTexts();
    const QString stored = database();
    ASSERT_TRUE(clean.isTerminated());
    ASSERT_NE(stored, before);
    ASSERT_EQ(statements.last(), "COMMIT");

    for (int n = 1; n <= statements.size(); ++n) {
        SCOPED_TRACE(
            QStringLiteral("statement %1: %2").arg(n).arg(statements[n - 1]).toStdString());
        TFrmConclusao& f = prepare(c.write);
        ASSERT_EQ(database(), before);
        relay->arm(c.fault, nextStatement() + n - 1);
        act(c.write, f);
        ASSERT_TRUE(relay->faultHappened());

        if (c.fault == FaultyRelay::Fault::AnswerLost && statements[n - 1] == "COMMIT") {
            EXPECT_EQ(database(), stored) << "a commit that went through is not reported";
        }
        if (database() == stored) {
            EXPECT_EQ(shownTexts(), cleanBoxes);
            EXPECT_TRUE(f.isTerminated());
            continue;
        }
        EXPECT_EQ(database(), before);
        const QStringList failure = boxesOf(c.write);
        ASSERT_EQ(failure.size(), 1) << shownTexts().join(" | ").toStdString();
        EXPECT_TRUE(failure[0].contains(connectionLost)) << failure[0].toStdString();
        EXPECT_FALSE(f.isTerminated());
        EXPECT_EQ(typed(f), typedBefore);

        again(c.write, f);
        EXPECT_EQ(database(), stored);
        EXPECT_EQ(shownTexts(), cleanBoxes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FourWrites, LostLinkTable,
    ::testing::Values(
        Case{"new notification with namesakes, cut before", Write::NewWithNamesakes,
             FaultyRelay::Fault::CutBefore},
        Case{"new notification with namesakes, answer lost", Write::NewWithNamesakes,
             FaultyRelay::Fault::AnswerLost},
        Case{"loaded notification changed, cut before", Write::LoadedWithChange,
             FaultyRelay::Fault::CutBefore},
        Case{"loaded notification changed, answer lost", Write::LoadedWithChange,
             FaultyRelay::Fault::AnswerLost},
        Case{"conclusion, cut before", Write::Conclusion, FaultyRelay::Fault::CutBefore},
        Case{"conclusion, answer lost", Write::Conclusion, FaultyRelay::Fault::AnswerLost},
        Case{"deletion, cut before", Write::Deletion, FaultyRelay::Fault::CutBefore},
        Case{"deletion, answer lost", Write::Deletion, FaultyRelay::Fault::AnswerLost}),
    testnames::ByWhat{});

} // namespace

} // namespace conclusiontest
