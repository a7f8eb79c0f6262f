#include "WindowTestSupport.h"
#include "ui/Edit.h"

#include <QScreen>
#include <QScrollArea>
#include <QTest>

// Run on a screen of 1024 x 768 at scale 1 and at scale 1.5 (QT_SCALE_FACTOR, as a user with
// large fonts sets it): the window lies on the screen, and every field that the keyboard reaches
// is seen whole when it has the focus.

namespace {

class WindowScreen : public windowtest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        windowtest::storeConcludedCase(db);
        windowtest::completeStoredCase(db);
    }

    void expectOnTheScreen() {
        const QRect available = view->screen()->availableGeometry();
        EXPECT_TRUE(available.contains(view->frameGeometry()))
            << "window " << view->frameGeometry().x() << "," << view->frameGeometry().y() << " "
            << view->frameGeometry().width() << "x" << view->frameGeometry().height()
            << " on a screen of " << available.width() << "x" << available.height();
    }

    // The focused field is inside the viewport of every scroll area around it.
    void expectFocusedFieldSeen(const ui::Form& form) {
        ASSERT_NE(form.focused(), nullptr);
        QWidget* field = view->widgetFor(*form.focused());
        ASSERT_NE(field, nullptr);
        const std::string name = form.focused()->name().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), field) << name;
        int areas = 0;
        for (QWidget* outer = field->parentWidget(); outer != nullptr;
             outer = outer->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(outer)) {
                ++areas;
                const QRect shown(field->mapTo(area->viewport(), QPoint(0, 0)), field->size());
                EXPECT_TRUE(area->viewport()->rect().contains(shown))
                    << name << " at " << shown.x() << "," << shown.y() << " " << shown.width()
                    << "x" << shown.height() << " outside a viewport of "
                    << area->viewport()->width() << "x" << area->viewport()->height();
            }
        }
        EXPECT_EQ(areas, 2) << name << ": the page's scroll box and the window's";
    }
};

TEST_F(WindowScreen, TheWindowOpensInsideTheScreenWhereverItIsLaunched) {
    for (const char* launch : {"X*EDIT+120-80#A90&530010&0000123&05/03/2009@1",
                               "X*EDIT+700-900#A90&530010&0000123&05/03/2009@1",
                               "X*EDIT+900-2000#A90&530010&0000123&05/03/2009@1"}) {
        SCOPED_TRACE(launch);
        ASSERT_NE(openWindow(QString::fromLatin1(launch)), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        expectOnTheScreen();
        EXPECT_LE(view->width(), program->form()->geometry().width())
            << "a window larger than the form shows only grey";
    }
}

// The whole case walked with Tab from the first field of the notification page: the zone's exit
// rule leads into the investigation page, and Tab from the remarks comes back to its first field.
TEST_F(WindowScreen, EveryFieldReachedWithTabIsSeenWhole) {
    ui::Form* opened = openWindow(windowtest::storedCaseLaunch);
    ASSERT_NE(opened, nullptr);
    ui::Form& form = *opened;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    expectOnTheScreen();
    ASSERT_TRUE(form.setFocus(form.control("DBEdtDataSintomas")));
    QApplication::processEvents();

    QStringList reached;
    for (int step = 0; step < 80; ++step) {
        expectFocusedFieldSeen(form);
        reached << form.focused()->name();
        if (form.focused()->name() == QLatin1String("DBMemo1")) {
            break;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const char* field :
         {"DBEdtDataSintomas", "EdtNomePaciente", "DBEdtNumeroCartaoSUS", "EdtNomeMae",
          "DBEdtNomeBairro", "EdtNumeroResidencia", "EdtGeocampo2", "EdtReferencia", "MskEdtCEP",
          "EdtDDD", "EdtTelefone", "DBEdtZona", "DBdtDataInvestigacao", "EdtNomeMunicipioInfeccao",
          "DBdtNomeBairroInfeccao", "DBdtDataEncerramento", "DBMemo1"}) {
        EXPECT_TRUE(reached.contains(QLatin1String(field)))
            << field << " not reached; reached: " << reached.join(' ').toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(form.focused(), &form.control("DBdtDataInvestigacao"));
    expectFocusedFieldSeen(form);
}

} // namespace
