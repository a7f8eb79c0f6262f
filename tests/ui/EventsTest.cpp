#include "UiTestSupport.h"
#include "common/RecordingMessageBoxes.h"
#include "ui/CheckBox.h"
#include "ui/Colors.h"
#include "ui/Edit.h"
#include "ui/FramSeleciona.h"
#include "ui/Keys.h"
#include "ui/PopupMenu.h"
#include "ui/Timer.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using ui::Kind;

class UiEvents : public ::testing::Test {
protected:
    ui::Form form;
    ui::Control& panel = form.add<ui::Control>(Kind::ScrollBox, "ScrollBox1");
    ui::Edit& edit = form.add<ui::Edit>(Kind::DBEdit, "DBEdtNumeroNotificacao", &panel);
    ui::Control& button = form.add<ui::Control>(Kind::SpeedButton, "BtBtnSalvar");
    uitest::EventLog log;
};

TEST_F(UiEvents, SpeedButtonClickRunsWithoutTakingTheFocus) {
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    form.setFocus(edit);
    form.click(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.focused(), &edit);

    button.setEnabled(false);
    form.click(button);
    button.setEnabled(true);
    button.setVisible(false);
    form.click(button);
    EXPECT_EQ(clicks, 1) << "a disabled or hidden button does nothing";
}

TEST_F(UiEvents, InputHandledComesOnceTheOutermostInputIsOver) {
    QObject::connect(&form, &ui::Form::inputHandled,
                     [&] { log.add(form.userInput() ? "handled inside an input" : "handled"); });
    // A click whose handler moves the focus and presses a key: one input.
    button.onClick = [&] {
        form.setFocus(edit);
        form.pressKey(QChar(u'1'));
        log.add("clicked");
    };
    form.click(button);
    EXPECT_EQ(log.events, QStringList({"clicked", "handled"}));
    form.typeText("23");
    EXPECT_EQ(log.events, QStringList({"clicked", "handled", "handled", "handled"}));
}

TEST_F(UiEvents, ClickOnAControlInADisabledContainerDoesNothing) {
    auto& lookup = form.add<ui::Control>(Kind::SpeedButton, "SpdBtnConsultaUF", &panel);
    int clicks = 0;
    lookup.onClick = [&] { ++clicks; };
    panel.setEnabled(false);
    form.click(lookup);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiEvents, ClickAndDoubleClickOnAnEditFocusItFirst) {
    QString focusedAtClick;
    edit.onClick = [&] { focusedAtClick = uitest::focusedName(form); };
    edit.onDblClick = [&] { log.add("dblclick"); };
    form.click(edit);
    EXPECT_EQ(focusedAtClick, "DBEdtNumeroNotificacao");
    form.dblClick(edit);
    EXPECT_EQ(log.events, QStringList({"dblclick"}));
}

TEST_F(UiEvents, FormDoubleClickRunsTheFormHandler) {
    int runs = 0;
    form.onDblClick = [&] { ++runs; };
    form.dblClickForm();
    EXPECT_EQ(runs, 1);
}

TEST_F(UiEvents, CheckBoxToggleRunsClickAndTakesTheFocus) {
    auto& box = form.add<ui::CheckBox>("DBChckBxFluxoRetorno", &panel);
    bool focusedInHandler = false;
    QList<bool> states;
    box.onClick = [&] {
        states.append(box.isChecked());
        focusedInHandler = form.focused() == &box;
    };
    form.setFocus(edit);
    form.click(box);
    EXPECT_TRUE(box.isChecked());
    EXPECT_TRUE(focusedInHandler);
    form.pressKey(u' ');
    EXPECT_FALSE(box.isChecked()) << "the space bar toggles a focused check box";
    box.setChecked(true);
    box.setChecked(true);
    EXPECT_EQ(states, QList<bool>({true, false, true})) << "code changes run onClick too";
}

TEST_F(UiEvents, ReadOnlyOrDisabledCheckBoxIgnoresTheUser) {
    auto& box = form.add<ui::CheckBox>("DBChckBxDuplicidade", &panel);
    int clicks = 0;
    box.onClick = [&] { ++clicks; };
    box.setReadOnly(true);
    form.click(box);
    EXPECT_FALSE(box.isChecked());
    box.setReadOnly(false);
    box.setEnabled(false);
    form.click(box);
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiEvents, PopupMenuItemRunsOnlyWhileTheMenuIsOpen) {
    auto& menu = form.add<ui::PopupMenu>("PopupMenu1");
    auto& economic = form.add<ui::MenuItem>("Economico1", menu);
    auto& normal = form.add<ui::MenuItem>("Normal1", menu);
    economic.setText("Econômico");
    normal.setText("Normal");
    QStringList run;
    economic.onClick = [&] { run.append("Economico1"); };
    normal.onClick = [&] { run.append("Normal1"); };
    EXPECT_EQ(menu.items(), QList<ui::MenuItem*>({&economic, &normal}));

    form.click(normal);
    EXPECT_TRUE(run.isEmpty());
    menu.popup();
    form.click(normal);
    EXPECT_EQ(run, QStringList({"Normal1"}));
    EXPECT_FALSE(menu.isOpen());

    menu.popup();
    economic.setEnabled(false);
    form.click(economic);
    EXPECT_EQ(run, QStringList({"Normal1"}));
    EXPECT_TRUE(menu.isOpen());
}

TEST_F(UiEvents, TimersFireInTimeOrder) {
    auto& fast = form.add<ui::Timer>("TimerRapido");
    auto& slow = form.add<ui::Timer>("Timer1");
    fast.setInterval(50);
    slow.setInterval(100);
    QStringList ticks;
    fast.onTimer = [&] { ticks.append(QStringLiteral("fast@%1").arg(form.elapsed())); };
    slow.onTimer = [&] { ticks.append(QStringLiteral("slow@%1").arg(form.elapsed())); };
    form.advanceTime(99);
    form.advanceTime(151);
    EXPECT_EQ(ticks, QStringList({"fast@50", "fast@100", "slow@100", "fast@150", "fast@200",
                                  "slow@200", "fast@250"}));
    EXPECT_EQ(form.elapsed(), 250);
}

TEST_F(UiEvents, DisabledTimerWaitsAndEnablingRestartsTheCount) {
    auto& timer = form.add<ui::Timer>("Timer1");
    timer.setInterval(100);
    timer.setEnabled(false);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    form.advanceTime(500);
    EXPECT_EQ(ticks, 0);
    timer.setEnabled(true);
    form.advanceTime(99);
    EXPECT_EQ(ticks, 0);
    form.advanceTime(1);
    EXPECT_EQ(ticks, 1);

    timer.onTimer = [&] {
        ++ticks;
        timer.setEnabled(false);
    };
    form.advanceTime(1000);
    EXPECT_EQ(ticks, 2) << "a timer that disables itself stops";
}

TEST_F(UiEvents, TimerKeepsSaveDisabledAgainstOtherRules) {
    auto& timer = form.add<ui::Timer>("Timer1");
    timer.setInterval(100);
    timer.onTimer = [&] { button.setEnabled(false); };
    button.setEnabled(true);
    form.advanceTime(100);
    EXPECT_FALSE(button.isEnabled());
}

TEST_F(UiEvents, TerminateTakesEffectAfterTheRunningHandler) {
    int terminations = 0;
    QObject::connect(&form, &ui::Form::terminated, [&] { ++terminations; });
    bool finished = false;
    bool terminatedInside = true;
    button.onClick = [&] {
        form.requestTerminate();
        terminatedInside = form.isTerminated();
        finished = true;
    };
    form.click(button);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(terminatedInside);
    EXPECT_TRUE(form.isTerminated());
    EXPECT_EQ(terminations, 1);
}

TEST_F(UiEvents, NothingReachesTheFormOnceItHasTerminated) {
    form.setFocus(edit);
    edit.onKeyUp = [&](QChar) { log.add("keyUp"); };
    form.onKeyPress = [&](QChar& key) {
        if (key == ui::keys::Esc) {
            form.requestTerminate();
        }
    };
    form.pressKey(ui::keys::Esc);
    EXPECT_TRUE(form.isTerminated());
    EXPECT_TRUE(log.events.isEmpty()) << "the rest of the key is not delivered";

    auto& timer = form.add<ui::Timer>("Timer1");
    timer.setInterval(10);
    timer.onTimer = [&] { log.add("tick"); };
    form.typeText("123");
    form.advanceTime(100);
    button.onClick = [&] { log.add("click"); };
    form.click(button);
    EXPECT_EQ(edit.text(), "");
    EXPECT_TRUE(log.events.isEmpty());
}

TEST_F(UiEvents, TerminateOutsideAnyHandlerIsImmediate) {
    form.requestTerminate();
    EXPECT_TRUE(form.isTerminated());
}

TEST_F(UiEvents, ClosingRunsTheCloseHandlerThenEndsEvenWhenItFails) {
    form.onClose = [&] {
        log.add("close");
        throw std::runtime_error("buffer já fechado");
    };
    testing::internal::CaptureStderr();
    form.close();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.events, QStringList{"close"});
    EXPECT_TRUE(form.isTerminated());
    form.close();
    EXPECT_EQ(log.events, QStringList{"close"}) << "a terminated form does not close again";
}

TEST_F(UiEvents, ACloseQueryThatRefusesKeepsTheWindowOpen) {
    bool allow = false;
    form.onCloseQuery = [&](bool& canClose) {
        log.add("query");
        canClose = allow;
    };
    form.onClose = [&] { log.add("close"); };
    EXPECT_FALSE(form.close());
    EXPECT_FALSE(form.isTerminated());
    EXPECT_EQ(log.events, QStringList{"query"});

    allow = true;
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(form.isTerminated());
    EXPECT_EQ(log.events, QStringList({"query", "query", "close"}));
}

TEST_F(UiEvents, AWindowClosedByItsOwnCloseQueryAsksOnceAndClosesOnce) {
    int terminations = 0;
    QObject::connect(&form, &ui::Form::terminated, [&] { ++terminations; });
    form.onCloseQuery = [&](bool&) {
        log.add("query");
        // The leaving sequence the query runs ends by closing the window itself.
        form.close();
        log.add("query done");
    };
    form.onClose = [&] { log.add("close"); };
    EXPECT_TRUE(form.close());
    EXPECT_EQ(log.events, QStringList({"query", "close", "query done"}));
    EXPECT_TRUE(form.isTerminated());
    EXPECT_EQ(terminations, 1);
}

TEST_F(UiEvents, AModuleEndRequestedByTheCloseQueryWaitsForTheQueryToFinish) {
    bool terminatedInside = true;
    form.onCloseQuery = [&](bool&) {
        form.requestTerminate();
        terminatedInside = form.isTerminated();
    };
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(terminatedInside);
    EXPECT_TRUE(form.isTerminated());
}

TEST_F(UiEvents, ExceptionLeavingAHandlerIsReportedAndDiscarded) {
    form.setFocus(edit);
    edit.onChange = [&] {
        log.add("change");
        throw std::runtime_error("conversão inválida");
    };
    edit.onKeyUp = [&](QChar) { log.add("keyUp"); };
    testing::internal::CaptureStderr();
    form.pressKey(u'7');
    const QString errors = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_EQ(errors, "error in DBEdtNumeroNotificacaoChange: conversão inválida\n");
    EXPECT_EQ(edit.text(), "7");
    EXPECT_EQ(log.events, QStringList({"change", "keyUp"})) << "the event goes on";
}

TEST_F(UiEvents, UnansweredConfirmationLeavesTheDispatch) {
    common::RecordingMessageBoxes boxes;
    button.onClick = [&] { boxes.MsgConfirmacao(QStringLiteral("Deseja sair?")); };
    EXPECT_THROW(form.click(button), common::UnansweredConfirmation);

    form.setFocus(edit);
    edit.onExit = [&] { boxes.MsgConfirmacao(QStringLiteral("Confirma?")); };
    auto& other = form.add<ui::Edit>(Kind::Edit, "EdtOutro");
    EXPECT_THROW(form.setFocus(other), common::UnansweredConfirmation);

    boxes.queueAnswer(true);
    EXPECT_TRUE(form.setFocus(other)) << "the form still works afterwards";
}

TEST_F(UiEvents, ControlsAreCreatedAndFoundByName) {
    EXPECT_EQ(&form.control("DBEdtNumeroNotificacao"), &edit);
    EXPECT_EQ(&form.find<ui::Edit>("DBEdtNumeroNotificacao"), &edit);
    try {
        form.control("EdtInexistente");
        FAIL() << "no exception";
    } catch (const ui::UnknownControl& error) {
        EXPECT_NE(std::string(error.what()).find("EdtInexistente"), std::string::npos);
    }
    EXPECT_THROW(form.find<ui::Edit>("BtBtnSalvar"), ui::WrongControlKind);
    EXPECT_THROW(form.add<ui::Edit>(Kind::Edit, "DBEdtNumeroNotificacao"), std::invalid_argument);
    EXPECT_THROW(form.add<ui::Edit>(Kind::Label, "LblNaoEdit"), std::invalid_argument);
    EXPECT_THROW(form.add<ui::Control>(Kind::TabSheet, "TabSheet1"), std::invalid_argument)
        << "kinds with their own class";
    EXPECT_FALSE(form.contains("LblNaoEdit"));
    EXPECT_FALSE(form.contains("TabSheet1"));
    EXPECT_EQ(form.controls(), QList<ui::Control*>({&panel, &edit, &button}));
}

TEST_F(UiEvents, EveryPropertyChangeIsSignalledOnce) {
    QList<ui::Property> seen;
    QObject::connect(&edit, &ui::Control::changed, [&](ui::Control* control, ui::Property p) {
        EXPECT_EQ(control, &edit);
        seen.append(p);
    });
    struct Case {
        ui::Property property;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {ui::Property::Text, [&] { edit.setText("1"); }},
        {ui::Property::Geometry, [&] { edit.setGeometry(626, 21, 118, 21); }},
        {ui::Property::Geometry, [&] { edit.setWidth(100); }},
        {ui::Property::Enabled, [&] { edit.setEnabled(false); }},
        {ui::Property::Visible, [&] { edit.setVisible(false); }},
        {ui::Property::ReadOnly, [&] { edit.setReadOnly(true); }},
        {ui::Property::TabStop, [&] { edit.setTabStop(false); }},
        {ui::Property::Color, [&] { edit.setColor(ui::clRed); }},
        {ui::Property::Font,
         [&] {
             edit.setFont({true, ui::clNavy});
         }},
        {ui::Property::Hint, [&] { edit.setHint("dica"); }},
        {ui::Property::MaxLength, [&] { edit.setMaxLength(7); }},
        {ui::Property::CharCase, [&] { edit.setCharCase(ui::CharCase::Upper); }},
        {ui::Property::Selection, [&] { edit.selectAll(); }},
    };
    for (const Case& testCase : cases) {
        seen.clear();
        testCase.change();
        testCase.change();
        EXPECT_EQ(seen, QList<ui::Property>({testCase.property}))
            << "property " << static_cast<int>(testCase.property);
    }
}

TEST_F(UiEvents, SelectionFrameDefaults) {
    auto& frame = form.add<ui::TFramSeleciona>("FramSelecionaPrincipal");
    EXPECT_EQ(frame.geometry().size(), QSize(548, 124));
    EXPECT_EQ(frame.color(), ui::clNavy);
    EXPECT_FALSE(frame.isVisible());
    ui::Grid& grid = frame.DBGrdSeleciona;
    EXPECT_EQ(&form.control("FramSelecionaPrincipal.DBGrdSeleciona"), &grid);
    EXPECT_EQ(grid.geometry(), QRect(3, 5, 539, 113));
    EXPECT_TRUE(grid.isReadOnly());
    ASSERT_EQ(grid.columns().size(), 2);
    EXPECT_EQ(grid.columns()[0].width, 75);
    EXPECT_EQ(grid.columns()[1].width, 425);
    EXPECT_EQ(grid.handlerName("DblClick"), "FramSelecionaPrincipalDBGrdSelecionaDblClick");

    auto& second = form.add<ui::TFramSeleciona>("FramSelInvestiga");
    EXPECT_EQ(&form.control("FramSelInvestiga.DBGrdSeleciona"), &second.DBGrdSeleciona)
        << "each frame has its own grid of the same name";
}

TEST_F(UiEvents, SelectionFrameShowFocusesItsGridAndRoutesItsEvents) {
    auto& frame = form.add<ui::TFramSeleciona>("FramSelecionaPrincipal");
    ui::Grid& grid = frame.DBGrdSeleciona;
    grid.onEnter = [&] { log.add("grid.enter"); };
    grid.onExit = [&] { log.add("grid.exit"); };
    grid.onKeyPress = [&](QChar& key) { log.add("grid.key " + QString(key)); };
    grid.onDblClick = [&] { log.add("grid.dblclick"); };
    frame.onEnter = [&] { log.add("frame.enter"); };

    form.setFocus(edit);
    frame.show();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(form.focused(), &grid);
    form.pressKey(ui::keys::Esc);
    form.dblClick(frame);
    frame.hide();
    EXPECT_EQ(form.focused(), nullptr);
    EXPECT_EQ(log.events, QStringList({"frame.enter", "grid.enter", "grid.key \x1b",
                                       "grid.dblclick", "grid.exit"}));

    panel.setVisible(false);
    auto& hiddenFrame = form.add<ui::TFramSeleciona>("FramSelInvestiga", &panel);
    hiddenFrame.show();
    EXPECT_EQ(form.focused(), nullptr) << "a grid that cannot take the focus is not focused";
}

} // namespace
