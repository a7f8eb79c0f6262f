#include "QtPrinters.h"
#include "TestDatabase.h"
#include "WindowTestSupport.h"
#include "app/Program.h"
#include "app/ProgramWindow.h"
#include "common/Clock.h"
#include "common/RecordingMessageBoxes.h"
#include "common/Scrambler.h"
#include "gui/FormView.h"
#include "ui/Edit.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The real window as a person sees it: every visible field of the page shown at its place over the
// page's picture, saved as a screenshot under the build folder.
class WindowScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        windowtest::application();
        common::Clock::setFixed(QDateTime(QDate(2009, 3, 5), QTime(10, 0)));
        db.writeProfile(folder.path());
    }
    void TearDown() override { common::Clock::reset(); }

    void expectFieldsOverThePicture(gui::FormView& view, ui::Form& form,
                                    const QString& image = QStringLiteral("imgNotificacao")) {
        auto* picture = qobject_cast<QLabel*>(view.widgetFor(form.control(image)));
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->pixmap().isNull()) << "the page's picture is missing";
        for (ui::Control* control : form.controls()) {
            if (!ui::isTextEdit(control->kind()) || !control->isShowing())
                continue;
            QWidget* widget = view.widgetFor(*control);
            ASSERT_NE(widget, nullptr) << control->name().toStdString();
            EXPECT_TRUE(widget->isVisible()) << control->name().toStdString();
            EXPECT_EQ(widget->pos(), control->geometry().topLeft())
                << control->name().toStdString();
            EXPECT_EQ(widget->parentWidget(), picture->parentWidget())
                << control->name().toStdString() << " is not on the page";
        }
    }

    static QTabBar& tabBar(gui::FormView& view, ui::Form& form) {
        auto* tabs = qobject_cast<QTabWidget*>(view.widgetFor(form.control("PageControl1")));
        EXPECT_NE(tabs, nullptr);
        return *tabs->tabBar();
    }

    void save(gui::FormView& view, const QString& file) {
        QDir().mkpath(KORVA_SCREENSHOT_DIR);
        const QString path = QDir(KORVA_SCREENSHOT_DIR).filePath(file);
        ASSERT_TRUE(view.grab().save(path)) << path.toStdString();
    }

    testsupport::TestDatabase db;
    QTemporaryDir folder;
    common::RecordingMessageBoxes boxes;
};

TEST_F(WindowScreenshot, NewNotification) {
    app::Program program(folder.path(), QString(), app::programWindow);
    program.launch({"X*APPEND+120-80#A90&&&@1"}, boxes);
    ASSERT_FALSE(program.hasTerminated());
    ui::Form& form = *program.form();
    gui::FormView view(form, KORVA_PICTURE_DIR);
    view.show();
    QApplication::processEvents();
    form.typeText("123");
    QApplication::processEvents();
    EXPECT_EQ(form.control("DBEdtNumeroNotificacao").text(), "123");
    EXPECT_FALSE(tabBar(view, form).isTabVisible(1)) << "the investigation tab is shown";
    expectFieldsOverThePicture(view, form);
    save(view, "notification-new.png");
}

TEST_F(WindowScreenshot, StoredNotificationLoadedByItsKey) {
    db.exec(
        "insert into dbkorva.tb_notificacao (co_cid, nu_notificacao, dt_notificacao,"
        " co_municipio_notificacao, co_uf_notificacao, no_nome_paciente, dt_nascimento,"
        " nu_idade, tp_sexo, tp_gestante, tp_raca_cor, co_uf_residencia, co_municipio_residencia,"
        " co_pais_residencia, tp_fluxo_retorno) values ('A90', '0000123', '2009-03-05',"
        " '530010', '53', '" +
        common::Criptografa("MARIA DAS DORES") +
        "', '1979-03-01', '4030', 'F', '5', '1', '53', '530010', '1', '0')");
    app::Program program(folder.path(), QString(), app::programWindow);
    program.launch({"X*APPEND+120-80#A90&&&@1"}, boxes);
    ASSERT_FALSE(program.hasTerminated());
    ui::Form& form = *program.form();
    gui::FormView view(form, KORVA_PICTURE_DIR);
    view.show();
    // The user types the key; leaving the municipality of notification checks it.
    form.typeText("123");
    form.setFocus(form.control("DBEdtDataNotificacao"));
    form.typeText("05032009");
    form.setFocus(form.control("EdtNomeMunicipioNotificacao"));
    boxes.queueAnswer(true);
    boxes.queueAnswer(false);
    form.pressKey(QChar(9));
    QApplication::processEvents();
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown().first().text, "Notificação já cadastrada. Deseja carregá-la?");
    EXPECT_EQ(boxes.shown().last().text, "Deseja fazer a investigação do caso?");
    EXPECT_EQ(form.control("EdtNomePaciente").text(), "MARIA DAS DORES");
    EXPECT_EQ(form.control("DBEdtDataNascimento").text(), "01/03/1979");
    EXPECT_EQ(form.control("EdtNomeMunicipioResidencia").text(), "BRASILIA");
    expectFieldsOverThePicture(view, form);
    save(view, "notification-loaded.png");
}

TEST_F(WindowScreenshot, StoredConclusionOnTheInvestigationPage) {
    windowtest::storeConcludedCase(db);
    app::Program program(folder.path(), QString(), app::programWindow);
    program.launch({windowtest::storedCaseLaunch}, boxes);
    ASSERT_FALSE(program.hasTerminated());
    ui::Form& form = *program.form();
    EXPECT_TRUE(boxes.shown().isEmpty());
    gui::FormView view(form, KORVA_PICTURE_DIR);
    view.show();
    QTabBar& bar = tabBar(view, form);
    ASSERT_TRUE(bar.isTabVisible(1));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(1).center());
    QApplication::processEvents();
    EXPECT_EQ(form.focused(), &form.control("DBdtDataInvestigacao"));
    // Enter moves on to the next field, as the keyboard of the real window sends it.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form.focused(), &form.control("DBdtClassificacaoFinal"));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(form.control("EdtNomeUFInfeccao").text(), "SP");
    EXPECT_EQ(form.control("EdtNomePaisInfeccao").text(), "BRASIL");
    EXPECT_EQ(form.control("EdtNomeMunicipioInfeccao").text(), "SAO PAULO");
    EXPECT_EQ(form.control("DBdtNomeDistritoInfeccao").text(), "PINHEIROS");
    EXPECT_EQ(form.control("DBdtNomeBairroInfeccao").text(), "JARDIM AMERICA");
    expectFieldsOverThePicture(view, form, QStringLiteral("ImgInvestigacao"));
    save(view, "conclusion-loaded.png");
}

} // namespace
