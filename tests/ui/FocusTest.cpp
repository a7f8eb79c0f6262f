#include "UiTestSupport.h"
#include "ui/CheckBox.h"
#include "ui/Colors.h"
#include "ui/Edit.h"
#include "ui/PageControl.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using ui::Kind;
using uitest::focusedName;

// A page control with two sheets; the first holds two scroll boxes of edits.
struct Window {
    Window() {
        for (ui::Control* control :
             {static_cast<ui::Control*>(&pages), static_cast<ui::Control*>(&sheet1),
              static_cast<ui::Control*>(&box1), static_cast<ui::Control*>(&box2),
              static_cast<ui::Control*>(&a), static_cast<ui::Control*>(&b),
              static_cast<ui::Control*>(&c), static_cast<ui::Control*>(&e)}) {
            log.watchFocus(*control);
        }
    }

    ui::Form form;
    ui::PageControl& pages = form.add<ui::PageControl>("PageControl1");
    ui::TabSheet& sheet1 = form.add<ui::TabSheet>("TabSheet1", pages);
    ui::TabSheet& sheet2 = form.add<ui::TabSheet>("TabSheet2", pages);
    ui::Control& box1 = form.add<ui::Control>(Kind::ScrollBox, "ScrollBox1", &sheet1);
    ui::Control& box2 = form.add<ui::Control>(Kind::ScrollBox, "ScrollBox2", &sheet1);
    ui::Edit& a = form.add<ui::Edit>(Kind::Edit, "EdtA", &box1);
    ui::Edit& b = form.add<ui::Edit>(Kind::DBEdit, "DBEdtB", &box1);
    ui::Edit& c = form.add<ui::Edit>(Kind::MaskedEdit, "MskEdtC", &box1);
    ui::Edit& e = form.add<ui::Edit>(Kind::Edit, "EdtE", &box2);
    ui::Edit& d = form.add<ui::Edit>(Kind::Edit, "EdtD", &sheet2);
    uitest::EventLog log;
};

class UiFocus : public ::testing::Test, public Window {};

TEST_F(UiFocus, FirstFocusEntersEveryContainerOutermostFirst) {
    EXPECT_TRUE(form.setFocus(a));
    EXPECT_EQ(form.focused(), &a);
    EXPECT_EQ(log.events, QStringList({"PageControl1.enter", "TabSheet1.enter", "ScrollBox1.enter",
                                       "EdtA.enter"}));
}

TEST_F(UiFocus, MoveExitsThenEntersOnlyTheContainersThatDiffer) {
    form.setFocus(a);
    log.events.clear();
    EXPECT_TRUE(form.setFocus(e));
    EXPECT_EQ(log.events,
              QStringList({"EdtA.exit", "ScrollBox1.exit", "ScrollBox2.enter", "EdtE.enter"}));
    log.events.clear();
    EXPECT_TRUE(form.setFocus(e));
    EXPECT_TRUE(log.events.isEmpty()) << "focusing the focused control runs nothing";
}

TEST_F(UiFocus, FocusedIsTheOldControlDuringExitAndTheNewOneDuringEnter) {
    form.setFocus(a);
    QString duringExit;
    QString duringEnter;
    a.onExit = [&] { duringExit = focusedName(form); };
    b.onEnter = [&] { duringEnter = focusedName(form); };
    form.setFocus(b);
    EXPECT_EQ(duringExit, "EdtA");
    EXPECT_EQ(duringEnter, "DBEdtB");
}

TEST_F(UiFocus, RequestsThatCannotBeHonouredAreIgnored) {
    struct Case {
        const char* what;
        std::function<ui::Control&(Window&)> prepare;
    };
    const std::vector<Case> cases = {
        {"hidden control",
         [](Window& t) -> ui::Control& {
             t.b.setVisible(false);
             return t.b;
         }},
        {"disabled control",
         [](Window& t) -> ui::Control& {
             t.b.setEnabled(false);
             return t.b;
         }},
        {"hidden parent",
         [](Window& t) -> ui::Control& {
             t.box2.setVisible(false);
             return t.e;
         }},
        {"disabled parent",
         [](Window& t) -> ui::Control& {
             t.box2.setEnabled(false);
             return t.e;
         }},
        {"disabled page control",
         [](Window& t) -> ui::Control& {
             t.pages.setEnabled(false);
             return t.e;
         }},
        {"inactive tab sheet", [](Window& t) -> ui::Control& { return t.d; }},
        {"label",
         [](Window& t) -> ui::Control& {
             return t.form.add<ui::Control>(Kind::Label, "LblA", &t.box1);
         }},
        {"speed button",
         [](Window& t) -> ui::Control& {
             return t.form.add<ui::Control>(Kind::SpeedButton, "BtBtnSalvar");
         }},
        {"image",
         [](Window& t) -> ui::Control& {
             return t.form.add<ui::Control>(Kind::Image, "imgNotificacao", &t.box1);
         }},
        {"scroll box", [](Window& t) -> ui::Control& { return t.box2; }},
    };
    for (const Case& testCase : cases) {
        Window fresh;
        auto& start = fresh.form.add<ui::Edit>(Kind::Edit, "EdtFora");
        fresh.form.setFocus(start);
        ui::Control& target = testCase.prepare(fresh);
        fresh.log.events.clear();
        EXPECT_FALSE(fresh.form.setFocus(target)) << testCase.what;
        EXPECT_EQ(fresh.form.focused(), &start) << testCase.what;
        EXPECT_TRUE(fresh.log.events.isEmpty()) << testCase.what;
    }
}

TEST_F(UiFocus, ExitHandlerThatRefocusesKeepsTheControlWithoutEnteringItAgain) {
    a.setText("ABC");
    form.setFocus(a);
    a.moveCaretToEnd();
    a.onExit = [&] {
        log.add("EdtA.exit");
        form.setFocus(a);
    };
    log.events.clear();
    EXPECT_FALSE(form.setFocus(b));
    EXPECT_EQ(form.focused(), &a);
    EXPECT_EQ(log.events, QStringList({"EdtA.exit"}));
    EXPECT_TRUE(a.isAllSelected()) << "the text is selected again when the focus comes back";

    log.events.clear();
    form.focusNext();
    EXPECT_EQ(log.events, QStringList({"EdtA.exit"})) << "every attempt runs the exit once";
}

TEST_F(UiFocus, ExitHandlerThatMovesElsewhereWins) {
    form.setFocus(a);
    a.onExit = [&] {
        log.add("EdtA.exit");
        form.setFocus(e);
    };
    log.events.clear();
    EXPECT_FALSE(form.setFocus(b));
    EXPECT_EQ(form.focused(), &e);
    EXPECT_EQ(log.events,
              QStringList({"EdtA.exit", "ScrollBox1.exit", "ScrollBox2.enter", "EdtE.enter"}));
}

TEST_F(UiFocus, AbandonedFocusRunsNoExitAndStopsTheMoveUnderWay) {
    form.setFocus(a);
    log.events.clear();
    form.abandonFocus();
    EXPECT_EQ(form.focused(), nullptr);
    EXPECT_TRUE(log.events.isEmpty());
    // The next move enters every container afresh and exits nothing.
    EXPECT_TRUE(form.setFocus(b));
    EXPECT_EQ(log.events, QStringList({"PageControl1.enter", "TabSheet1.enter", "ScrollBox1.enter",
                                       "DBEdtB.enter"}));

    // Abandoned inside an exit handler: the move from B to E ends with no control focused.
    b.onExit = [&] {
        log.add("DBEdtB.exit");
        form.abandonFocus();
    };
    log.events.clear();
    EXPECT_FALSE(form.setFocus(e));
    EXPECT_EQ(form.focused(), nullptr);
    EXPECT_EQ(log.events, QStringList({"DBEdtB.exit"}));
}

TEST_F(UiFocus, EnterHandlerThatMovesOnExitsTheControlItEntered) {
    form.setFocus(a);
    b.onEnter = [&] {
        log.add("DBEdtB.enter");
        form.setFocus(c);
    };
    log.events.clear();
    EXPECT_FALSE(form.setFocus(b));
    EXPECT_EQ(form.focused(), &c);
    EXPECT_EQ(log.events,
              QStringList({"EdtA.exit", "DBEdtB.enter", "DBEdtB.exit", "MskEdtC.enter"}));
}

TEST_F(UiFocus, HandlersBouncingTheFocusForeverAreStopped) {
    a.onEnter = [&] { form.setFocus(b); };
    b.onEnter = [&] { form.setFocus(a); };
    testing::internal::CaptureStderr();
    form.setFocus(a);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("handlers nested too deeply"), std::string::npos);
    EXPECT_TRUE(form.focused() == &a || form.focused() == &b);
}

TEST_F(UiFocus, HidingOrDisablingTheFocusedControlTakesTheFocusAway) {
    form.setFocus(a);
    log.events.clear();
    box1.setVisible(false);
    EXPECT_EQ(form.focused(), nullptr);
    EXPECT_EQ(log.events,
              QStringList({"EdtA.exit", "ScrollBox1.exit", "TabSheet1.exit", "PageControl1.exit"}));

    form.setFocus(e);
    log.events.clear();
    e.setEnabled(false);
    EXPECT_EQ(form.focused(), nullptr);
    EXPECT_EQ(log.events.first(), "EdtE.exit");
}

TEST_F(UiFocus, ExitHandlerMayHideTheControlItIsLeaving) {
    // The selection grid hides its own frame when it is left.
    form.setFocus(a);
    a.onExit = [&] {
        log.add("EdtA.exit");
        box1.setVisible(false);
    };
    log.events.clear();
    EXPECT_TRUE(form.setFocus(e));
    EXPECT_EQ(form.focused(), &e);
    EXPECT_EQ(log.events,
              QStringList({"EdtA.exit", "ScrollBox1.exit", "ScrollBox2.enter", "EdtE.enter"}));
}

TEST_F(UiFocus, ExitHandlerThatDisablesTheTarget) {
    pages.setTabStop(false);
    form.setFocus(a);
    a.onExit = [&] { b.setEnabled(false); };
    form.focusNext();
    EXPECT_EQ(form.focused(), &c) << "Tab goes on to the next control that can take the focus";

    b.setEnabled(true);
    form.setFocus(a);
    a.onEnter = [&] { log.add("EdtA.enter again"); };
    log.events.clear();
    EXPECT_FALSE(form.setFocus(b));
    EXPECT_EQ(form.focused(), &a) << "a code move leaves the focus where it was";
    EXPECT_FALSE(log.events.contains("EdtA.enter again"));
}

TEST_F(UiFocus, ThrowingExitHandlerDoesNotStopTheMove) {
    form.setFocus(a);
    a.onExit = [] { throw std::runtime_error("lookup failed"); };
    testing::internal::CaptureStderr();
    EXPECT_TRUE(form.setFocus(b));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error in EdtAExit: lookup failed\n");
    EXPECT_EQ(form.focused(), &b);
}

TEST_F(UiFocus, FocusChangedIsSignalledOncePerCompletedMove) {
    QStringList seen;
    QObject::connect(&form, &ui::Form::focusChanged, [&](ui::Control* control) {
        seen.append(control != nullptr ? control->name() : QStringLiteral("<none>"));
    });
    form.setFocus(a);
    a.onExit = [&] { form.setFocus(a); };
    form.setFocus(b);
    a.onExit = nullptr;
    b.onEnter = [&] { form.setFocus(c); };
    form.setFocus(b);
    box1.setVisible(false);
    EXPECT_EQ(seen, QStringList({"EdtA", "MskEdtC", "<none>"}));
}

TEST_F(UiFocus, EnteringAnEditSelectsItsWholeTextExceptInAMemo) {
    auto& memo = form.add<ui::Edit>(Kind::Memo, "DBMemo1", &box2);
    a.setText("ABC");
    memo.setText("linha");
    EXPECT_FALSE(a.isAllSelected());
    form.setFocus(a);
    EXPECT_TRUE(a.isAllSelected());
    form.setFocus(memo);
    EXPECT_FALSE(memo.isAllSelected());
}

TEST_F(UiFocus, TabFollowsTheTabOrderParentsFirst) {
    pages.setTabStop(false);
    auto& outside = form.add<ui::Edit>(Kind::Edit, "EdtFora");
    auto& first = form.add<ui::Edit>(Kind::Edit, "EdtPrimeiro", &box2);
    first.setTabOrder(0);
    EXPECT_EQ(first.tabOrder(), 0);
    EXPECT_EQ(e.tabOrder(), 1) << "setting a tab order shifts the siblings";
    b.setTabStop(false);

    QStringList visited;
    form.setFocus(a);
    for (int i = 0; i < 5; ++i) {
        form.focusNext();
        visited.append(focusedName(form));
    }
    EXPECT_EQ(visited, QStringList({"MskEdtC", "EdtPrimeiro", "EdtE", "EdtFora", "EdtA"}));

    form.focusNext(false);
    EXPECT_EQ(form.focused(), &outside);
}

TEST_F(UiFocus, TabSkipsControlsThatCannotTakeTheFocus) {
    pages.setTabStop(false);
    form.setFocus(a);
    b.setEnabled(false);
    c.setVisible(false);
    form.focusNext();
    EXPECT_EQ(form.focused(), &e);
    form.focusNext();
    EXPECT_EQ(form.focused(), &a) << "EdtD is on the inactive page; the chain wraps round";
}

TEST_F(UiFocus, SetFocusDuringAnExitHandlerOfAContainer) {
    form.setFocus(a);
    box1.onExit = [&] {
        log.add("ScrollBox1.exit");
        form.setFocus(b);
    };
    log.events.clear();
    EXPECT_FALSE(form.setFocus(e));
    EXPECT_EQ(form.focused(), &b);
    EXPECT_EQ(log.events, QStringList({"EdtA.exit", "ScrollBox1.exit", "DBEdtB.enter"}));
}

TEST_F(UiFocus, HighlighterColoursTheFocusedEditAndGreysTheOthers) {
    auto& memo = form.add<ui::Edit>(Kind::Memo, "DBMemo1", &box2);
    auto& check = form.add<ui::CheckBox>("DBChckBxDuplicidade", &box1);
    const QList<ui::Edit*> edits = {&a, &b, &c, &d, &e, &memo};
    form.installHighlighter();

    form.setFocus(b);
    for (const ui::Edit* edit : edits) {
        EXPECT_EQ(edit->color(), edit == &b ? ui::HighlightFocused : ui::HighlightOther)
            << edit->name().toStdString();
    }
    EXPECT_EQ(check.color(), ui::DefaultColor);

    form.setFocus(check);
    for (const ui::Edit* edit : edits) {
        EXPECT_EQ(edit->color(), ui::HighlightOther) << edit->name().toStdString();
    }

    form.removeHighlighter();
    form.setFocus(a);
    EXPECT_EQ(a.color(), ui::HighlightOther);
}

class UiPageControl : public UiFocus {};

TEST_F(UiPageControl, CodeChangeTakesTheFocusOutOfTheOldPageWithoutTheChangeHandler) {
    int changes = 0;
    pages.onChange = [&] { ++changes; };
    form.setFocus(a);
    log.events.clear();
    EXPECT_TRUE(pages.setActivePage(sheet2));
    EXPECT_EQ(pages.activePage(), &sheet2);
    EXPECT_EQ(form.focused(), &pages);
    EXPECT_EQ(log.events, QStringList({"EdtA.exit", "ScrollBox1.exit", "TabSheet1.exit"}));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(a.isShowing());
    EXPECT_TRUE(form.setFocus(d));
}

TEST_F(UiPageControl, UserChangeRunsTheChangeHandler) {
    QString activeInHandler;
    pages.onChange = [&] { activeInHandler = pages.activePage()->name(); };
    form.click(sheet2);
    EXPECT_EQ(pages.activePage(), &sheet2);
    EXPECT_EQ(activeInHandler, "TabSheet2");
}

TEST_F(UiPageControl, DisabledPageControlRefusesTheUserButNotTheCode) {
    pages.setEnabled(false);
    form.click(sheet2);
    EXPECT_EQ(pages.activePage(), &sheet1);
    EXPECT_TRUE(pages.setActivePage(sheet2));
    EXPECT_EQ(pages.activePage(), &sheet2);
}

TEST_F(UiPageControl, HiddenTabCannotBeChosenByTheUser) {
    sheet2.setTabVisible(false);
    EXPECT_FALSE(pages.selectPage(sheet2));
    EXPECT_EQ(pages.activePage(), &sheet1);
}

TEST_F(UiPageControl, HidingTheActiveTabActivatesTheNeighbour) {
    auto& sheet3 = form.add<ui::TabSheet>("TabSheet3", pages);
    pages.setActivePage(sheet2);
    sheet2.setTabVisible(false);
    EXPECT_EQ(pages.activePage(), &sheet3);
    sheet3.setTabVisible(false);
    EXPECT_EQ(pages.activePage(), &sheet1);
}

TEST_F(UiPageControl, ExitHandlersSeeTheChangeOfPageOnlyWhileItRuns) {
    QList<bool> changing;
    a.onExit = [&] { changing << pages.isChangingPage(); };
    form.setFocus(a);
    form.setFocus(b);
    form.setFocus(a);
    pages.setActivePage(sheet2);
    EXPECT_EQ(changing, QList<bool>({false, true}));
    EXPECT_FALSE(pages.isChangingPage());
}

TEST_F(UiPageControl, ExitHandlerKeepingTheFocusStopsTheChange) {
    form.setFocus(a);
    a.onExit = [&] { form.setFocus(a); };
    form.click(sheet2);
    EXPECT_EQ(pages.activePage(), &sheet1);
    EXPECT_EQ(form.focused(), &a);
}

} // namespace
