#include "gui/FormView.h"

#include "GuiTestSupport.h"
#include "SampleForm.h"
#include "gui/Colors.h"
#include "gui/QtMessageBoxes.h"
#include "ui/Colors.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class FormViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        guitest::application();
        ASSERT_TRUE(pictures.isValid());
        ASSERT_TRUE(guitest::SampleForm::writePicture(pictures.path()));
        view = std::make_unique<gui::FormView>(sample.form, pictures.path());
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    }

    template <class W> W* widget(const ui::Control& control) const {
        return qobject_cast<W*>(view->widgetFor(control));
    }
    QLineEdit* line(const ui::Control& control) const { return widget<QLineEdit>(control); }

    // Real key events, sent where Qt delivers typing: the focused widget.
    static void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // The form's focused control and the Qt focus agree.
    void expectFocusOn(const ui::Control& control) const {
        EXPECT_EQ(sample.form.focused(), &control)
            << "focused: "
            << (sample.form.focused() ? sample.form.focused()->name() : "none").toStdString();
        EXPECT_EQ(QApplication::focusWidget(), view->widgetFor(control));
    }

    QTemporaryDir pictures;
    guitest::SampleForm sample;
    std::unique_ptr<gui::FormView> view;
};

TEST_F(FormViewTest, ShowsTheFormAtItsSizeWithEveryControlInPlace) {
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Notificação - amostra"));
    EXPECT_EQ(view->size(), QSize(795, 578));
    EXPECT_EQ(view->maximumSize(), QSize(795, 578)) << "larger, the window would show no more";

    const QList<const ui::Control*> placed = {&sample.salvar, &sample.sair,      &sample.numero,
                                              &sample.nome,   &sample.sexo,      &sample.cep,
                                              &sample.shape,  &sample.picture,   &sample.nomeLabel,
                                              &sample.pages,  &sample.observacao};
    for (const ui::Control* control : placed) {
        ASSERT_NE(view->widgetFor(*control), nullptr) << control->name().toStdString();
        EXPECT_EQ(view->widgetFor(*control)->geometry(), control->geometry())
            << control->name().toStdString();
    }
    EXPECT_NE(widget<QToolButton>(sample.salvar), nullptr);
    EXPECT_EQ(widget<QToolButton>(sample.salvar)->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(widget<QToolButton>(sample.sair)->toolTip(), sample.sair.hint());
    EXPECT_NE(widget<QCheckBox>(sample.duplicidade), nullptr);
    EXPECT_NE(widget<QPlainTextEdit>(sample.observacao), nullptr);
    EXPECT_EQ(widget<QPlainTextEdit>(sample.observacao)->toPlainText(),
              QStringLiteral("Primeira linha\nSegunda linha"));
    EXPECT_FALSE(line(sample.nome)->hasFrame());
    EXPECT_EQ(widget<QLabel>(sample.fluxoRetorno)->text(), QStringLiteral("Município"));

    // The edits sit on the scroll box's content, over the background picture.
    QWidget* content = view->widgetFor(sample.nome)->parentWidget();
    EXPECT_EQ(view->widgetFor(sample.picture)->parentWidget(), content);
    EXPECT_LT(content->children().indexOf(view->widgetFor(sample.picture)),
              content->children().indexOf(view->widgetFor(sample.nome)));
    EXPECT_EQ(content->size(), QSize(756, 585));
    const QPixmap background = widget<QLabel>(sample.picture)->pixmap();
    EXPECT_EQ(background.size(), QSize(756, 585));

    // A scroll box without a size fills its page.
    auto* area = widget<QScrollArea>(sample.scroll1);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->geometry(), area->parentWidget()->rect());
    EXPECT_GT(area->width(), 700);

    auto* tabs = widget<QTabWidget>(sample.pages);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Notificação"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Investigação"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(tabs->tabBar()->font().bold());
}

TEST_F(FormViewTest, LiberationSansStandsInForTheFormsFonts) {
    EXPECT_EQ(QFontInfo(line(sample.nome)->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(),
              QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family(),
              QStringLiteral("Liberation Sans"));
}

TEST_F(FormViewTest, TypedKeysGoThroughTheFormAndTheEditShowsItsText) {
    QStringList preview;
    sample.form.onKeyPress = [&](QChar& key) { preview.append(QString::number(key.unicode())); };
    ASSERT_TRUE(sample.form.setFocus(sample.nome));
    expectFocusOn(sample.nome);

    type(QStringLiteral("silva maria"));
    EXPECT_EQ(sample.nome.text(), QStringLiteral("SILVA MARI")); // upper case, at most 10
    EXPECT_EQ(line(sample.nome)->text(), sample.nome.text());

    press(Qt::Key_Backspace);
    EXPECT_EQ(sample.nome.text(), QStringLiteral("SILVA MAR"));
    EXPECT_EQ(line(sample.nome)->text(), QStringLiteral("SILVA MAR"));

    preview.clear();
    press(Qt::Key_Return);
    press(Qt::Key_Escape);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(preview, (QStringList{"13", "27"}));
    EXPECT_EQ(line(sample.nome)->text(), QStringLiteral("SILVA MAR"));
}

TEST_F(FormViewTest, AKeyHandlerCanCancelTheKey) {
    sample.sexo.onKeyPress = [](QChar& key) {
        if (!QStringLiteral("MFI").contains(key.toUpper())) {
            key = QChar(0);
        }
    };
    ASSERT_TRUE(sample.form.setFocus(sample.sexo));
    type(QStringLiteral("x"));
    EXPECT_EQ(line(sample.sexo)->text(), QString());
    type(QStringLiteral("f"));
    EXPECT_EQ(sample.sexo.text(), QStringLiteral("F"));
    EXPECT_EQ(line(sample.sexo)->text(), QStringLiteral("F"));
}

TEST_F(FormViewTest, AnEnteredEditShowsItsTextSelectedAndTheFirstKeyReplacesIt) {
    sample.nome.setText(QStringLiteral("ANTIGO"));
    ASSERT_TRUE(sample.form.setFocus(sample.nome));
    EXPECT_TRUE(line(sample.nome)->hasSelectedText());
    EXPECT_EQ(line(sample.nome)->selectedText(), QStringLiteral("ANTIGO"));
    type(QStringLiteral("n"));
    EXPECT_EQ(line(sample.nome)->text(), QStringLiteral("N"));
    EXPECT_FALSE(line(sample.nome)->hasSelectedText());
}

TEST_F(FormViewTest, TheMaskedEditShowsItsMask) {
    ASSERT_TRUE(sample.form.setFocus(sample.cep));
    type(QStringLiteral("12a345"));
    EXPECT_EQ(sample.cep.text(), QStringLiteral("12345"));
    EXPECT_EQ(line(sample.cep)->text(), QStringLiteral("12.345-   "));
}

TEST_F(FormViewTest, TabAndShiftTabMoveTheFocusInTheFormsOrder) {
    ASSERT_TRUE(sample.form.setFocus(sample.numero));
    press(Qt::Key_Tab);
    expectFocusOn(sample.nome);
    press(Qt::Key_Tab);
    expectFocusOn(sample.sexo);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    expectFocusOn(sample.nome);
}

TEST_F(FormViewTest, AClickAsksTheFormForTheFocusAndTheFormDecides) {
    ASSERT_TRUE(sample.form.setFocus(sample.nome));
    QTest::mouseClick(view->widgetFor(sample.sexo), Qt::LeftButton);
    expectFocusOn(sample.sexo);

    // The number's enter rule sends the focus on: the Qt focus follows the form, not the click.
    sample.numero.onEnter = [this] { sample.form.setFocus(sample.nome); };
    QTest::mouseClick(view->widgetFor(sample.numero), Qt::LeftButton);
    expectFocusOn(sample.nome);

    // A disabled field cannot take it.
    sample.sexo.setEnabled(false);
    QTest::mouseClick(view->widgetFor(sample.sexo), Qt::LeftButton);
    expectFocusOn(sample.nome);
}

TEST_F(FormViewTest, ADisabledScrollBoxKeepsTheLookOfItsFieldsButRefusesThem) {
    ASSERT_TRUE(sample.form.setFocus(sample.nome));
    sample.scroll1.setEnabled(false);
    EXPECT_EQ(sample.form.focused(), nullptr);
    EXPECT_TRUE(view->widgetFor(sample.sexo)->isEnabled());
    EXPECT_FALSE(widget<QScrollArea>(sample.scroll1)->verticalScrollBar()->isEnabled());
    QTest::mouseClick(view->widgetFor(sample.sexo), Qt::LeftButton);
    EXPECT_EQ(sample.form.focused(), nullptr);

    sample.scroll1.setEnabled(true);
    EXPECT_TRUE(widget<QScrollArea>(sample.scroll1)->verticalScrollBar()->isEnabled());
    QTest::mouseClick(view->widgetFor(sample.sexo), Qt::LeftButton);
    expectFocusOn(sample.sexo);
}

TEST_F(FormViewTest, HidingTheFocusedEditLeavesTheFocusWithTheWindow) {
    ASSERT_TRUE(sample.form.setFocus(sample.nome));
    sample.nome.setVisible(false);
    EXPECT_FALSE(view->widgetFor(sample.nome)->isVisible());
    EXPECT_EQ(sample.form.focused(), nullptr);
    type(QStringLiteral("abc"));
    EXPECT_EQ(sample.nome.text(), QString());
}

TEST_F(FormViewTest, SpeedButtonsRunTheirClickWithoutTakingTheFocus) {
    int clicks = 0;
    sample.salvar.onClick = [&] { ++clicks; };
    ASSERT_TRUE(sample.form.setFocus(sample.nome));
    QTest::mouseClick(view->widgetFor(sample.salvar), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    expectFocusOn(sample.nome);

    sample.salvar.setEnabled(false);
    EXPECT_FALSE(view->widgetFor(sample.salvar)->isEnabled());
    QTest::mouseClick(view->widgetFor(sample.salvar), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FormViewTest, TheCheckBoxShowsWhatTheFormDecided) {
    auto* box = widget<QCheckBox>(sample.duplicidade);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(sample.duplicidade.isChecked());
    EXPECT_TRUE(box->isChecked());
    expectFocusOn(sample.duplicidade);

    // A click rule that refuses the mark (a confirmation answered No) unchecks it again.
    sample.duplicidade.setChecked(false);
    sample.duplicidade.onClick = [this] {
        if (sample.duplicidade.isChecked()) {
            sample.duplicidade.setChecked(false);
        }
    };
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(sample.duplicidade.isChecked());
    EXPECT_FALSE(box->isChecked());

    // A read-only box does not change, whatever Qt did to its widget.
    sample.duplicidade.onClick = nullptr;
    sample.duplicidade.setReadOnly(true);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(sample.duplicidade.isChecked());
    EXPECT_FALSE(box->isChecked());

    sample.duplicidade.setReadOnly(false);
    press(Qt::Key_Space);
    EXPECT_TRUE(sample.duplicidade.isChecked());
    EXPECT_TRUE(box->isChecked());
}

TEST_F(FormViewTest, TabsChangeThePageThroughTheForm) {
    auto* tabs = widget<QTabWidget>(sample.pages);
    QTabBar* bar = tabs->tabBar();
    int changes = 0;
    sample.pages.onChange = [&] { ++changes; };

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(sample.pages.activePage(), &sample.investigacao);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(changes, 1);

    sample.pages.setEnabled(false);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(sample.pages.activePage(), &sample.investigacao);
    EXPECT_EQ(tabs->currentIndex(), 1);

    sample.pages.setEnabled(true);
    sample.investigacao.setTabVisible(false);
    EXPECT_FALSE(bar->isTabVisible(1));
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST_F(FormViewTest, ChangesMadeByTheFormShowOnTheWidgets) {
    sample.nome.setText(QStringLiteral("por código"));
    EXPECT_EQ(line(sample.nome)->text(), QStringLiteral("POR CÓDIGO"));

    sample.sexo.setGeometry(300, 290, 20, 19);
    EXPECT_EQ(view->widgetFor(sample.sexo)->geometry(), QRect(300, 290, 20, 19));

    sample.numero.setReadOnly(true);
    EXPECT_TRUE(line(sample.numero)->isReadOnly());

    sample.fluxoRetorno.setText(QStringLiteral("Distrito"));
    EXPECT_EQ(widget<QLabel>(sample.fluxoRetorno)->text(), QStringLiteral("Distrito"));

    sample.fluxoRetorno.setVisible(false);
    EXPECT_FALSE(view->widgetFor(sample.fluxoRetorno)->isVisible());

    sample.observacao.setText(QStringLiteral("Uma\r\nDuas\r\nTrês"));
    EXPECT_EQ(widget<QPlainTextEdit>(sample.observacao)->toPlainText(),
              QStringLiteral("Uma\nDuas\nTrês"));

    sample.form.setCaption(QStringLiteral("Outra"));
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Outra"));

    sample.pages.setActivePage(sample.investigacao);
    EXPECT_EQ(widget<QTabWidget>(sample.pages)->currentIndex(), 1);
}

TEST_F(FormViewTest, TheHighlighterColoursShow) {
    const auto base = [this](const ui::Control& control) {
        return line(control)->palette().color(QPalette::Base);
    };
    ASSERT_TRUE(sample.form.setFocus(sample.nome));
    EXPECT_EQ(base(sample.nome), QColor(0x7D, 0xB0, 0xE8));
    EXPECT_EQ(base(sample.sexo), QColor(218, 218, 218));
    press(Qt::Key_Tab);
    EXPECT_EQ(base(sample.sexo), QColor(0x7D, 0xB0, 0xE8));
    EXPECT_EQ(base(sample.nome), QColor(218, 218, 218));
    EXPECT_EQ(line(sample.nome)->palette().color(QPalette::Text), gui::toQColor(ui::clNavy));
    EXPECT_TRUE(line(sample.nome)->font().bold());
}

TEST_F(FormViewTest, TimerTimeAdvancesWithTheClock) {
    int ticks = 0;
    sample.timer.onTimer = [&] { ++ticks; };
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));
    EXPECT_GE(sample.form.elapsed(), 200);
}

TEST_F(FormViewTest, ADoubleClickOnTheFreeAreaReachesTheForm) {
    int doubleClicks = 0;
    sample.form.onDblClick = [&] { ++doubleClicks; };
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, QPoint(440, 30));
    EXPECT_EQ(doubleClicks, 1);
    QTest::mouseDClick(view->widgetFor(sample.nome), Qt::LeftButton);
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(FormViewTest, ThePopupMenuOpensWhenTheFormOpensItAndItsItemsReachTheForm) {
    QStringList chosen;
    sample.economico.onClick = [&] { chosen.append(QStringLiteral("economico")); };
    sample.normal.onClick = [&] { chosen.append(QStringLiteral("normal")); };
    auto* menu = view->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isVisible());

    sample.menu.popup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("Econômico"));
    menu->actions().at(1)->trigger();
    EXPECT_EQ(chosen, QStringList{QStringLiteral("normal")});
    EXPECT_FALSE(sample.menu.isOpen());

    // Dismissed without a choice: the form's menu closes too.
    sample.menu.popup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    menu->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sample.menu.isOpen(); }, 2000));
    EXPECT_EQ(chosen, QStringList{QStringLiteral("normal")});

    sample.menu.popup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    sample.menu.close();
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(FormViewTest, TerminatingTheFormClosesTheWindow) {
    sample.sair.onClick = [this] { sample.form.requestTerminate(); };
    QTest::mouseClick(view->widgetFor(sample.sair), Qt::LeftButton);
    EXPECT_TRUE(sample.form.isTerminated());
    EXPECT_FALSE(view->isVisible());
}

TEST_F(FormViewTest, ClosingTheWindowTerminatesTheForm) {
    view->close();
    EXPECT_TRUE(sample.form.isTerminated());
}

TEST_F(FormViewTest, AFormThatRefusesToCloseKeepsItsWindowOpen) {
    bool allow = false;
    sample.form.onCloseQuery = [&](bool& canClose) { canClose = allow; };
    EXPECT_FALSE(view->close());
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(sample.form.isTerminated());

    allow = true;
    EXPECT_TRUE(view->close());
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(sample.form.isTerminated());
}

TEST_F(FormViewTest, AConfirmationAskedByAHandlerCanBeAnswered) {
    gui::QtMessageBoxes boxes(view.get());
    std::optional<bool> answer;
    sample.salvar.onClick = [&] { answer = boxes.MsgConfirmacao(QStringLiteral("Salvar?")); };
    QString title;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(
            QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QStringLiteral("Sim")) {
                button->click();
            }
        }
    });
    QTest::mouseClick(view->widgetFor(sample.salvar), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Confirmação"));
    EXPECT_EQ(answer, std::optional<bool>(true));
}

TEST_F(FormViewTest, SavesAScreenshotOfTheFilledForm) {
    ASSERT_TRUE(sample.form.setFocus(sample.numero));
    type(QStringLiteral("1234567"));
    press(Qt::Key_Tab);
    type(QStringLiteral("maria da silva"));
    sample.duplicidade.setChecked(true);

    const QString folder = QStringLiteral(KORVA_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("sample-form.png"));
    ASSERT_TRUE(view->grab().save(path));
    const QImage saved(path);
    EXPECT_EQ(saved.size(), view->size() * saved.devicePixelRatio());
}

TEST(FormViewLifetime, AFormThatGoesAwayTakesItsWidgetsAlong) {
    guitest::application();
    auto sample = std::make_unique<guitest::SampleForm>();
    gui::FormView view(sample->form, QString());
    const QPointer<QWidget> edit = view.widgetFor(sample->nome);
    ASSERT_FALSE(edit.isNull());
    sample.reset();
    EXPECT_TRUE(edit.isNull());
    EXPECT_EQ(view.form(), nullptr);
}

} // namespace
