#include "CaseNames.h"
#include "WindowTestSupport.h"
#include "ui/Edit.h"
#include "ui/PageControl.h"
#include "ui/PopupMenu.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// A key of a case: a text typed as it stands, or a named key with its modifiers.
struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const char* text = nullptr;
};

// Real key events, sent where Qt delivers them: the widget that holds the focus.
void strike(const Stroke& stroke) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no widget has the focus";
    if (stroke.text != nullptr) {
        QTest::keyClicks(target, QString::fromUtf8(stroke.text));
    } else {
        QTest::keyClick(target, stroke.key, stroke.modifiers);
    }
}

Stroke typed(const char* text) {
    return {Qt::Key_unknown, Qt::NoModifier, text};
}

class WindowKeyboard : public windowtest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        windowtest::storeConcludedCase(db);
    }

    // The stored case, open as the launcher opens it.
    ui::Form& openStoredCase() {
        ui::Form* opened = openWindow(windowtest::storedCaseLaunch);
        EXPECT_NE(opened, nullptr);
        return *opened;
    }

    // The user clicks the page's tab and then the field.
    void focusOnPage(ui::Form& form, const QString& page, const QString& field) {
        form.click(form.control(page));
        ASSERT_TRUE(form.setFocus(form.control(field))) << field.toStdString();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), view->widgetFor(form.control(field)));
    }

    ui::Edit& edit(ui::Form& form, const QString& name) { return form.find<ui::Edit>(name); }
    QLineEdit* line(ui::Form& form, const QString& name) {
        return qobject_cast<QLineEdit*>(view->widgetFor(form.control(name)));
    }
};

// Alt and the underlined letter act as a click on the button, whatever field of either page holds
// the focus, the remarks included; the focus stays in the field.
TEST_F(WindowKeyboard, TheFiveAcceleratorsClickTheirButtonsFromEveryPage) {
    ui::Form& form = openStoredCase();
    const std::pair<Qt::Key, const char*> buttons[] = {{Qt::Key_S, "BtBtnSalvar"},
                                                       {Qt::Key_E, "BtBtnExcluir"},
                                                       {Qt::Key_C, "BtBtnCancelar"},
                                                       {Qt::Key_I, "BtBtnImprimir"},
                                                       {Qt::Key_R, "BtBtnSair"}};
    QStringList clicked;
    for (const auto& [key, name] : buttons) {
        form.control(name).setEnabled(true);
        form.control(name).onClick = [&clicked, button = QString(name)] { clicked << button; };
    }
    const std::pair<const char*, const char*> fields[] = {{"TabSheet1", "EdtNomePaciente"},
                                                          {"TabSheet1", "DBEdtZona"},
                                                          {"TabSheet2", "DBdtDataInvestigacao"},
                                                          {"TabSheet2", "DBMemo1"}};
    for (const auto& [page, field] : fields) {
        SCOPED_TRACE(field);
        focusOnPage(form, page, field);
        QWidget* holder = QApplication::focusWidget();
        clicked.clear();
        for (const auto& [key, name] : buttons) {
            strike({key, Qt::AltModifier});
        }
        EXPECT_EQ(clicked, (QStringList{"BtBtnSalvar", "BtBtnExcluir", "BtBtnCancelar",
                                        "BtBtnImprimir", "BtBtnSair"}));
        EXPECT_EQ(form.focused(), &form.control(field));
        EXPECT_EQ(QApplication::focusWidget(), holder);
    }
}

TEST_F(WindowKeyboard, ADisabledButtonsAcceleratorDoesNothing) {
    ui::Form* opened = openWindow(QStringLiteral("X*APPEND+120-80#A90&&&@1"));
    ASSERT_NE(opened, nullptr);
    ui::Form& form = *opened;
    form.control("BtBtnImprimir").setEnabled(false);
    strike(typed("123"));
    strike({Qt::Key_I, Qt::AltModifier});
    EXPECT_FALSE(form.find<ui::PopupMenu>("PopupMenu1").isOpen());
    EXPECT_EQ(form.focused(), &form.control("DBEdtNumeroNotificacao"));
    EXPECT_EQ(form.control("DBEdtNumeroNotificacao").text(), "123");
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The whole conclusion from the keyboard: the remarks mended and saved without the mouse.
TEST_F(WindowKeyboard, SalvarFromTheRemarksSavesTheConclusion) {
    windowtest::completeStoredCase(db);
    ui::Form& form = openStoredCase();
    focusOnPage(form, "TabSheet2", "DBMemo1");
    strike({Qt::Key_End, Qt::ControlModifier});
    strike(typed(" e voltou"));
    boxes.queueAnswer(false); // no new notification of the disease
    strike({Qt::Key_S, Qt::AltModifier});
    EXPECT_EQ(db.scalar("select ds_observacao from dbkorva.tb_notificacao"),
              "VIAJOU A SAO PAULO NA SEMANA ANTERIOR E VOLTOU");
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().text, "Deseja incluir uma nova notificação deste agravo?");
}

// The title names the open case and shows, with a star, that it holds what is not stored.
TEST_F(WindowKeyboard, TheTitleNamesTheCaseAndShowsUnsavedChanges) {
    ui::Form& form = openStoredCase();
    EXPECT_TRUE(view->windowTitle().startsWith("Notificação/Conclusão - Dengue (A90) - nº 0000123"))
        << view->windowTitle().toStdString();
    focusOnPage(form, "TabSheet1", "EdtNomeMae");
    strike(typed("ana"));
    strike({Qt::Key_Tab});
    EXPECT_EQ(view->windowTitle(), "Notificação/Conclusão - Dengue (A90) - nº 0000123 *");
}

// A record opened read-only holds nothing Sair would offer to save: no star.
TEST_F(WindowKeyboard, AReadOnlyRecordShowsNoUnsavedStar) {
    QString launch = windowtest::storedCaseLaunch;
    launch.replace(QLatin1String("@1"), QLatin1String("@9"));
    ASSERT_NE(openWindow(launch), nullptr);
    EXPECT_EQ(view->windowTitle(), "Notificação/Conclusão - Dengue (A90) - nº 0000123");
}

TEST_F(WindowKeyboard, TabFromTheRemarksGoesBackToTheFirstFieldOfThePage) {
    ui::Form& form = openStoredCase();
    focusOnPage(form, "TabSheet2", "DBMemo1");
    strike({Qt::Key_Tab});
    EXPECT_EQ(form.focused(), &form.control("DBdtDataInvestigacao"));
    EXPECT_EQ(QApplication::focusWidget(), view->widgetFor(form.control("DBdtDataInvestigacao")));
    strike({Qt::Key_Backtab, Qt::ShiftModifier});
    EXPECT_EQ(form.focused(), &form.control("DBMemo1"));
}

struct EditingCase {
    const char* what;
    const char* field;
    std::vector<Stroke> strokes;
    const char* text;     // the field's text afterwards
    const char* shown;    // what its box shows
    int cursor;           // where the box shows the caret
    const char* selected; // what the box shows selected
};

void PrintTo(const EditingCase& c, std::ostream* os) {
    *os << c.what;
}

class WindowEditing : public WindowKeyboard, public ::testing::WithParamInterface<EditingCase> {};

TEST_P(WindowEditing, TheKeysEditInsideTheField) {
    const EditingCase& c = GetParam();
    ui::Form& form = openStoredCase();
    focusOnPage(form, "TabSheet1", c.field);
    for (const Stroke& stroke : c.strokes) {
        strike(stroke);
    }
    EXPECT_EQ(form.control(c.field).text(), QString::fromUtf8(c.text));
    QLineEdit* box = line(form, c.field);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(box->cursorPosition(), c.cursor);
    EXPECT_EQ(box->selectedText(), QString::fromUtf8(c.selected));
    EXPECT_EQ(form.focused(), &form.control(c.field));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

const Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowEditing,
    ::testing::Values(
        EditingCase{
            "a typo mended in the middle of a name",
            "DBEdtNomeBairro",
            {typed("abc"), {Qt::Key_Left}, {Qt::Key_Left}, typed("x"), {Qt::Key_Home}, typed("y")},
            "YAXBC",
            "YAXBC",
            1,
            ""},
        EditingCase{"select all and type",
                    "DBEdtNomeBairro",
                    {typed("abc"), {Qt::Key_A, Ctrl}, typed("z")},
                    "Z",
                    "Z",
                    1,
                    ""},
        EditingCase{"digits typed before the others",
                    "DBEdtNumeroCartaoSUS",
                    {typed("12"), {Qt::Key_Left}, typed("9"), {Qt::Key_Home}, typed("8")},
                    "8192",
                    "8192",
                    1,
                    ""},
        EditingCase{"a word selected with Shift",
                    "EdtNomePaciente",
                    {{Qt::Key_End}, {Qt::Key_Left, Shift | Ctrl}},
                    "MARIA DAS DORES",
                    "MARIA DAS DORES",
                    10,
                    "DORES"},
        EditingCase{"Delete and undo",
                    "EdtNomePaciente",
                    {{Qt::Key_Home}, {Qt::Key_Delete}, {Qt::Key_Delete}, {Qt::Key_Z, Ctrl}},
                    "MARIA DAS DORES",
                    "MARIA DAS DORES",
                    0,
                    ""},
        EditingCase{"the mask shows the caret among its digits",
                    "MskEdtCEP",
                    {typed("70040010"),
                     {Qt::Key_Home},
                     {Qt::Key_Right},
                     {Qt::Key_Right},
                     {Qt::Key_Right, Shift}},
                    "70040010",
                    "70.040-010",
                    4,
                    "0"}),
    testnames::ByWhat{});

struct PasteCase {
    const char* what;
    const char* field;
    const char* clipboard;
    const char* text;
    const char* warning; // null: none
};

void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << c.what;
}

class WindowPaste : public WindowKeyboard, public ::testing::WithParamInterface<PasteCase> {};

// A pasted text goes through the field's rules as typed keys do: a refused character says so
// and ends the paste, the mask keeps its places, the maximum length holds.
TEST_P(WindowPaste, APasteIsTypedThroughTheFieldsRules) {
    const PasteCase& c = GetParam();
    ui::Form& form = openStoredCase();
    focusOnPage(form, "TabSheet1", c.field);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
    strike({Qt::Key_V, Ctrl});
    EXPECT_EQ(form.control(c.field).text(), QString::fromUtf8(c.text));
    if (c.warning == nullptr) {
        EXPECT_TRUE(boxes.shown().isEmpty());
    } else {
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].text, QString::fromUtf8(c.warning));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clipboard, WindowPaste,
    ::testing::Values(PasteCase{"digits only", "DBEdtNumeroCartaoSUS", "12a34", "12",
                                "O campo só recebe valores numéricos!"},
                      PasteCase{"letters only with accents", "EdtNomePaciente",
                                "Maria José da Conceição", "MARIA JOSE DA CONCEIÇAO", nullptr},
                      PasteCase{"letters only refuses a digit", "EdtNomePaciente", "Ana 2", "ANA ",
                                "O campo só recebe letras!"},
                      PasteCase{"the mask", "MskEdtCEP", "70.040-010", "70040010", nullptr},
                      PasteCase{"over the maximum length", "EdtDDD", "6133334444", "61", nullptr}),
    testnames::ByWhat{});

TEST_F(WindowKeyboard, CopyAndCutPutTheSelectionOnTheClipboard) {
    ui::Form& form = openStoredCase();
    focusOnPage(form, "TabSheet1", "EdtNomePaciente");
    strike({Qt::Key_C, Ctrl});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "MARIA DAS DORES");
    strike({Qt::Key_End});
    strike({Qt::Key_Left, Shift | Ctrl});
    strike({Qt::Key_X, Ctrl});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "DORES");
    EXPECT_EQ(form.control("EdtNomePaciente").text(), "MARIA DAS ");
    strike({Qt::Key_Home});
    strike({Qt::Key_V, Ctrl});
    EXPECT_EQ(form.control("EdtNomePaciente").text(), "DORESMARIA DAS ");
}

TEST_F(WindowKeyboard, TheMousePlacesTheCaretAndSelects) {
    ui::Form& form = openStoredCase();
    focusOnPage(form, "TabSheet1", "EdtNomeMae");
    QLineEdit* box = line(form, "EdtNomePaciente");
    ASSERT_NE(box, nullptr);
    // Inside the second word and inside the third.
    const QFontMetrics metrics(box->font());
    const QPoint start(metrics.horizontalAdvance("MARIA DA"), box->height() / 2);
    const QPoint end(metrics.horizontalAdvance("MARIA DAS DO"), box->height() / 2);
    const int startAt = box->cursorPositionAt(start);
    const int endAt = box->cursorPositionAt(end);
    ASSERT_LT(startAt, endAt);

    QTest::mouseClick(box, Qt::LeftButton, {}, start);
    auto& nome = edit(form, "EdtNomePaciente");
    EXPECT_EQ(form.focused(), &nome);
    EXPECT_EQ(nome.caret(), startAt);
    EXPECT_FALSE(nome.hasSelection()) << "a click puts the caret, it selects nothing";

    QTest::mouseClick(box, Qt::LeftButton, Qt::ShiftModifier, end);
    EXPECT_EQ(nome.selectedText(), nome.text().mid(startAt, endAt - startAt));
    EXPECT_EQ(box->selectedText(), nome.selectedText());

    QTest::mousePress(box, Qt::LeftButton, {}, end);
    QMouseEvent drag(QEvent::MouseMove, start, box->mapToGlobal(start), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drag);
    QTest::mouseRelease(box, Qt::LeftButton, {}, start);
    EXPECT_EQ(nome.anchor(), endAt);
    EXPECT_EQ(nome.caret(), startAt);
}

} // namespace
