#include "FormTestSupport.h"
#include "ui/Colors.h"
#include "ui/Keys.h"

#include <functional>

namespace {

using namespace notificationtest;

const QString deleteQuestion = "Confirmação: Confirma exclusão da Notificação?";
const QString deleted = "Informação: Exclusão da Notificação realizada com sucesso.";

class NotificationActions : public FormTest {
protected:
    QString exclusion(const QString& column) const {
        return db.scalar("select " + column +
                         " from dbkorva.tb_notificacao_exclusao where nu_notificacao = '0000123'"
                         " and dt_notificacao = '2009-03-05' and co_cid = 'A90'"
                         " and co_municipio_notificacao = '530010'");
    }
};

TEST_F(NotificationActions, CancelDropsWhatWasTypedAndStartsANewNotification) {
    TFrmModelo& f = launch({appendA90});
    f.typeText("123");
    f.setFocus(*f.EdtNomePaciente);
    f.typeText("MARIA");
    f.ShapeBairro->setVisible(true);
    f.LblBairroResidencia->setVisible(false);
    f.DBEdtZona->setEnabled(false);
    ASSERT_EQ(dm->ClntDtStNotificacao.text("nu_notificacao"), "0000123");

    f.click(*f.BtBtnCancelar);

    EXPECT_TRUE(boxes.shown().isEmpty());
    const data::RecordBuffer& n = dm->ClntDtStNotificacao;
    EXPECT_EQ(n.state(), data::RecordBuffer::State::Insert);
    EXPECT_TRUE(n.isNull("nu_notificacao"));
    EXPECT_EQ(n.text("co_municipio_notificacao"), "530010");
    EXPECT_EQ(f.DBEdtNumeroNotificacao->text(), "");
    EXPECT_EQ(f.EdtNomePaciente->text(), "");
    EXPECT_EQ(f.EdtNomeMunicipioNotificacao->text(), "BRASILIA");
    EXPECT_FALSE(f.ShapeBairro->isVisible());
    EXPECT_TRUE(f.LblBairroResidencia->isVisible());
    EXPECT_TRUE(f.DBEdtZona->isEnabled());
    EXPECT_EQ(f.focused(), f.DBEdtNumeroNotificacao);
    EXPECT_FALSE(f.TabSheet2->isTabVisible());
    EXPECT_EQ(db.scalar("select count(*) from dbkorva.tb_notificacao"), "0");
}

TEST_F(NotificationActions, CancelAndDeleteDoNothingWhileAGridIsOpenOrAPageIsLocked) {
    TFrmModelo& f = launch({appendA90});
    f.typeText("123");
    // Settled before a blocker: locking the page takes the focus out of the field it is in.
    f.setFocus(*f.EdtNomePaciente);
    f.typeText("MARIA");
    const std::pair<const char*, std::function<void(bool)>> blockers[] = {
        {"investigation grid", [&](bool on) { f.FramSelInvestiga->setVisible(on); }},
        {"main grid", [&](bool on) { f.FramSelecionaPrincipal->setVisible(on); }},
        {"notification page", [&](bool on) { f.ScrollBox1->setEnabled(!on); }},
        {"investigation page", [&](bool on) { f.ScrollBox2->setEnabled(!on); }},
    };
    for (const auto& [what, block] : blockers) {
        SCOPED_TRACE(what);
        block(true);
        f.BtBtnCancelarClick();
        f.BtBtnExcluirClick(); // would ask, and throw for want of an answer
        EXPECT_EQ(dm->ClntDtStNotificacao.text("nu_notificacao"), "0000123");
        block(false);
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_FALSE(f.isTerminated());
}

TEST_F(NotificationActions, DeleteRemovesTheNotificationLeavesItsExclusionAndEnds) {
    storeNotification();
    TFrmModelo& f = launch({appendA90});
    openStored();
    common::Clock::setFixed(QDateTime(QDate(2009, 3, 10), QTime(14, 30, 5)));
    boxes.queueAnswer(true);

    f.click(*f.BtBtnExcluir);

    EXPECT_EQ(shownTexts(), QStringList({deleteQuestion, deleted}));
    EXPECT_EQ(dm->OperacaoAtual, "Exclusão");
    EXPECT_EQ(db.scalar("select count(*) from dbkorva.tb_notificacao"), "0");
    EXPECT_EQ(db.scalar("select count(*) from dbkorva.tb_notificacao_exclusao"), "1");
    EXPECT_EQ(exclusion("co_unidade_notificacao"), "10001");
    EXPECT_EQ(exclusion("tp_notificacao"), "2");
    EXPECT_EQ(exclusion("to_char(dt_exclusao, 'YYYY-MM-DD HH24:MI:SS')"), "2009-03-10 14:30:05");
    EXPECT_EQ(exclusion("coalesce(ds_identificador_registro, 'NULL')"), "NULL");
    EXPECT_TRUE(FormProbe::Saindo(f));
    EXPECT_TRUE(f.isTerminated());
    EXPECT_FALSE(dm->ClntDtStSeleciona.isActive());
    EXPECT_TRUE(dm->ClntDtStSeleciona.sql().isEmpty());
}

TEST_F(NotificationActions, DeleteReusesTheExclusionOfAKeyDeletedBefore) {
    storeNotification();
    db.exec("insert into dbkorva.tb_notificacao_exclusao (nu_notificacao, dt_notificacao, co_cid,"
            " co_municipio_notificacao, co_unidade_notificacao, tp_notificacao, dt_exclusao,"
            " ds_identificador_registro, nu_lote_vertical, nu_lote_horizontal) values"
            " ('0000123', '2009-03-05', 'A90', '530010', '10002', '2', '2009-03-06 08:00:00',"
            " '530010001', '0000009', '0000010')");
    TFrmModelo& f = launch({appendA90});
    openStored();
    common::Clock::setFixed(QDateTime(QDate(2009, 3, 10), QTime(9, 0, 0)));
    boxes.queueAnswer(true);

    f.click(*f.BtBtnExcluir);

    EXPECT_EQ(shownTexts(), QStringList({deleteQuestion, deleted}));
    EXPECT_EQ(db.scalar("select count(*) from dbkorva.tb_notificacao_exclusao"), "1");
    EXPECT_EQ(exclusion("coalesce(nu_lote_vertical, 'NULL') || coalesce(nu_lote_horizontal, "
                        "'NULL')"),
              "NULLNULL");
    EXPECT_EQ(exclusion("to_char(dt_exclusao, 'YYYY-MM-DD HH24:MI')"), "2009-03-10 09:00");
    EXPECT_EQ(exclusion("co_unidade_notificacao"), "10001");
    EXPECT_EQ(exclusion("ds_identificador_registro"), "530010001");
    EXPECT_TRUE(f.isTerminated());
}

TEST_F(NotificationActions, DeleteAnsweredNoKeepsEverything) {
    storeNotification();
    TFrmModelo& f = launch({appendA90});
    openStored();
    boxes.queueAnswer(false);
    f.click(*f.BtBtnExcluir);
    EXPECT_EQ(shownTexts(), QStringList({deleteQuestion}));
    EXPECT_EQ(db.scalar("select count(*) from dbkorva.tb_notificacao"), "1");
    EXPECT_EQ(db.scalar("select count(*) from dbkorva.tb_notificacao_exclusao"), "0");
    EXPECT_FALSE(f.isTerminated());
    EXPECT_FALSE(FormProbe::Saindo(f));
}

// A deletion writes its exclusion row and deletes the notification together, or neither; after
// a failure the window stays on the notification, which is still stored.
TEST_F(NotificationActions, AFailedDeletionWritesNothingAndKeepsTheWindowOpen) {
    const struct {
        const char* name;
        const char* fault;
        const char* reason;
    } cases[] = {
        // Another program changed the stored row meanwhile: the deletion matches no row.
        {"row changed", "update dbkorva.tb_notificacao set tp_sexo = 'F'",
         "O registro foi alterado ou excluído por outro usuário depois de lido. Cancele e abra a "
         "notificação novamente."},
        {"deletion refused",
         "create rule no_delete as on delete to dbkorva.tb_notificacao do instead nothing",
         "O registro foi alterado ou excluído por outro usuário depois de lido. Cancele e abra a "
         "notificação novamente."},
        {"exclusion row refused",
         "alter table dbkorva.tb_notificacao_exclusao add constraint"
         " refused check (co_cid <> 'A90') not valid",
         "new row for relation \"tb_notificacao_exclusao\" violates check constraint \"refused\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db.exec("delete from dbkorva.tb_notificacao");
        storeNotification();
        TFrmModelo& f = launch({appendA90});
        openStored();
        db.exec(c.fault);
        boxes.clearShown();
        boxes.queueAnswer(true);

        f.click(*f.BtBtnExcluir);

        EXPECT_EQ(shownTexts(),
                  QStringList({deleteQuestion,
                               QString("Erro: Erro na Exclusão da Notificação\n") + c.reason}));
        EXPECT_EQ(db.scalar("select count(*) from dbkorva.tb_notificacao"), "1");
        EXPECT_EQ(db.scalar("select count(*) from dbkorva.tb_notificacao_exclusao"), "0");
        EXPECT_FALSE(f.isTerminated());
        EXPECT_EQ(dm->ClntDtStNotificacao.state(), data::RecordBuffer::State::Edit);
        EXPECT_EQ(dm->ClntDtStNotificacao.rowCount(), 1);
        db.exec("drop rule if exists no_delete on dbkorva.tb_notificacao");
        db.exec("alter table dbkorva.tb_notificacao_exclusao drop constraint if exists refused");
    }
}

TEST_F(NotificationActions, ADeletionRefusedOnceSucceedsOnTheNextClick) {
    storeNotification();
    TFrmModelo& f = launch({appendA90});
    openStored();
    db.exec("alter table dbkorva.tb_notificacao_exclusao add constraint refused"
            " check (co_cid <> 'A90') not valid");
    boxes.queueAnswer(true);
    f.click(*f.BtBtnExcluir);
    ASSERT_FALSE(f.isTerminated());

    db.exec("alter table dbkorva.tb_notificacao_exclusao drop constraint refused");
    boxes.clearShown();
    boxes.queueAnswer(true);
    f.click(*f.BtBtnExcluir);
    EXPECT_EQ(shownTexts(), QStringList({deleteQuestion, deleted}));
    EXPECT_EQ(db.scalar("select count(*) from dbkorva.tb_notificacao"), "0");
    EXPECT_EQ(db.scalar("select count(*) from dbkorva.tb_notificacao_exclusao"), "1");
    EXPECT_TRUE(f.isTerminated());
}

// The field that has the focus stays the one drawn as focused after printing, as before it.
TEST_F(NotificationActions, PrintOpensTheMenuAndKeepsTheHighlighter) {
    TFrmModelo& f = launch({appendA90});
    f.typeText("123");
    f.BtBtnImprimir->setEnabled(true);
    f.click(*f.BtBtnImprimir);
    EXPECT_TRUE(f.PopupMenu1->isOpen());
    EXPECT_TRUE(f.isHighlighterInstalled());
    f.setFocus(*f.EdtNomePaciente);
    EXPECT_EQ(f.EdtNomePaciente->color(), ui::HighlightFocused);
    EXPECT_EQ(f.DBEdtNumeroNotificacao->color(), ui::HighlightOther);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(NotificationActions, TheInvestigationGridLocksTheFormUntilItIsLeft) {
    TFrmModelo& f = launch({appendA90});
    const QList<ui::Control*> switched = {f.PageControl1, f.ScrollBox2,  f.BtBtnCancelar,
                                          f.BtBtnSair,    f.BtBtnSalvar, f.BtBtnExcluir,
                                          f.BtBtnImprimir};
    const auto expectEnabled = [&](bool enabled) {
        for (ui::Control* c : switched) {
            EXPECT_EQ(c->isEnabled(), enabled) << c->name().toStdString();
        }
    };
    ui::Grid& grid = f.FramSelInvestiga->DBGrdSeleciona;
    f.typeText("123");

    f.FramSelInvestiga->show();
    ASSERT_EQ(f.focused(), &grid);
    expectEnabled(false);

    f.pressKey(u'A');
    expectEnabled(false);
    f.dblClick(grid);
    EXPECT_TRUE(f.PageControl1->isEnabled());
    EXPECT_TRUE(f.ScrollBox2->isEnabled());
    EXPECT_FALSE(f.BtBtnSair->isEnabled());
    f.pressKey(ui::keys::Enter);
    expectEnabled(true);

    // Leaving the grid hides both grids and releases the form.
    f.BtBtnSalvar->setEnabled(false);
    f.FramSelecionaPrincipal->setVisible(true);
    ASSERT_TRUE(f.setFocus(*f.DBEdtDataNotificacao));
    EXPECT_FALSE(f.FramSelInvestiga->isVisible());
    EXPECT_FALSE(f.FramSelecionaPrincipal->isVisible());
    expectEnabled(true);
}

TEST_F(NotificationActions, EscReleasesThePageOfTheActiveTab) {
    TFrmModelo& f = launch({appendA90});
    f.PageControl1->setEnabled(false);
    f.ScrollBox1->setEnabled(false);
    f.ScrollBox2->setEnabled(false);
    QChar esc = ui::keys::Esc;
    f.FormKeyPress(esc);
    EXPECT_EQ(esc, ui::keys::Esc);
    EXPECT_TRUE(f.PageControl1->isEnabled());
    EXPECT_TRUE(f.ScrollBox1->isEnabled());
    EXPECT_FALSE(f.ScrollBox2->isEnabled());
}

TEST_F(NotificationActions, EnterChecksTheDatesOfTheFocusedField) {
    common::Clock::setFixed(QDateTime(QDate(2009, 3, 10), QTime(9, 0)));
    TFrmModelo& f = launch({appendA90});
    struct Case {
        ui::Edit* field;
        QString pasted;
        QString after;
        QStringList messages;
    };
    // A number, and a unit for the first-symptoms date to be entered at all.
    f.typeText("123");
    f.DBEdtCodUnidadeNotificacao->setText("10001");
    // Keys are masked as they are typed, so a text reaches Enter unformatted only when it is put
    // in whole. Each field ends on a valid date, which it can then be left with.
    const Case cases[] = {
        {f.DBEdtDataNotificacao, "32/13/09", "", {"Atenção: Data inválida!"}},
        {f.DBEdtDataNotificacao, "5/3/2009", "05/03/2009", {}},
        {f.DBEdtDataSintomas, "1/1/1899", "", {"Atenção: Data inválida!"}},
        {f.DBEdtDataSintomas, "4/3/2009", "04/03/2009", {}},
        {f.DBEdtDataNascimento, "1/1/2000", "", {}},
        {f.DBEdtDataNascimento, "01/01/2000", "01/01/2000", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.field->name() + " " + c.pasted).toStdString());
        boxes.clearShown();
        ASSERT_TRUE(f.setFocus(*c.field));
        c.field->setText(c.pasted);
        f.pressKey(ui::keys::Enter);
        EXPECT_EQ(c.field->text(), c.after);
        EXPECT_EQ(f.focused(), c.field);
        EXPECT_EQ(shownTexts(), c.messages);
    }
}

TEST_F(NotificationActions, SairClosesTheRecordAndEndsTheModule) {
    TFrmModelo& f = launch({appendA90});
    f.typeText("123");
    f.click(*f.BtBtnSair);
    EXPECT_TRUE(f.isTerminated());
    EXPECT_FALSE(dm->ClntDtStNotificacao.isActive());
    EXPECT_FALSE(dm->ClntDtStSeleciona.isActive());
    EXPECT_EQ(db.scalar("select count(*) from dbkorva.tb_notificacao"), "0");
}

TEST_F(NotificationActions, SairDoesNothingWhileAGridIsOpen) {
    TFrmModelo& f = launch({appendA90});
    f.FramSelecionaPrincipal->setVisible(true);
    f.BtBtnSairClick();
    EXPECT_FALSE(f.isTerminated());
    EXPECT_TRUE(dm->ClntDtStNotificacao.isActive());
}

} // namespace
