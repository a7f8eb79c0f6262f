#include "FormTestSupport.h"

namespace {

using namespace notificationtest;

const QString fluxoQuestion =
    "Confirmação: Confirma a liberação do caso para o fluxo de retorno?\r\n Se confirmado, não "
    "será possível realizar qualquer alteração/ exclusão da ficha.";
const QString naoListarQuestion =
    "Confirmação: Confirma marcação do registro para Não Listar? \r\n Se confirmado, o registro "
    "deixará de ser verificado na duplicidade.";
const QString naoContarQuestion =
    "Confirmação: Confirma marcação do registro para Não Contar? \r\n Se confirmado, o registro "
    "deixará de ser contabilizado em outras rotinas.";

class NotificationLock : public FormTest {
protected:
    // Every edit of the form and every bound check box is read-only.
    static bool everyFieldReadOnly(const TFrmModelo& f, bool readOnly) {
        bool all = true;
        for (ui::Control* c : f.controls()) {
            const bool edit = c->kind() == ui::Kind::Edit || c->kind() == ui::Kind::DBEdit ||
                              c->kind() == ui::Kind::MaskedEdit;
            const bool boundBox =
                c->kind() == ui::Kind::CheckBox && static_cast<ui::CheckBox*>(c)->isBound();
            if ((edit || boundBox) && c->isReadOnly() != readOnly) {
                ADD_FAILURE() << c->name().toStdString() << " read-only " << c->isReadOnly();
                all = false;
            }
        }
        return all;
    }

    static void expectSaveCancelDelete(const TFrmModelo& f, bool enabled) {
        for (ui::Control* button : {f.BtBtnSalvar, f.BtBtnExcluir, f.BtBtnCancelar}) {
            EXPECT_EQ(button->isEnabled(), enabled) << button->name().toStdString();
        }
    }
};

TEST_F(NotificationLock, ARecordReleasedToTheReturnFlowOpensLocked) {
    struct Case {
        QString fluxo; // a null text: NULL in the record
        QString nivel;
        bool locked;
        bool boxEnabled;
    };
    const Case cases[] = {
        {"1", "Distrito", true, false}, {"3", "Município", true, false},
        {"0", "Distrito", false, true}, {"0", "Município", false, true},
        {"0", "", false, false},        {QString(), "Distrito", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(("fluxo " + c.fluxo + " nivel " + c.nivel).toStdString());
        db.exec("delete from dbkorva.tb_notificacao");
        storeNotification(c.fluxo);
        TFrmModelo& f = launch({appendA90});
        openStored();
        f.LblFluxoRetorno->setText(c.nivel);
        f.BtBtnImprimir->setEnabled(false);

        f.dblClickForm();

        EXPECT_EQ(FormProbe::SomenteLeitura(f), c.locked);
        expectSaveCancelDelete(f, !c.locked);
        EXPECT_TRUE(everyFieldReadOnly(f, c.locked));
        EXPECT_EQ(f.DBChckBxFluxoRetorno->isEnabled(), c.boxEnabled);
        EXPECT_TRUE(f.BtBtnSair->isEnabled());
        EXPECT_FALSE(f.BtBtnImprimir->isEnabled());
    }
}

TEST_F(NotificationLock, TheLockIsDecidedAfreshOnEveryRun) {
    storeNotification("1");
    TFrmModelo& f = launch({appendA90});
    openStored();
    f.dblClickForm();
    ASSERT_TRUE(FormProbe::SomenteLeitura(f));

    dm->ClntDtStNotificacao.setText("tp_fluxo_retorno", "0");
    f.dblClickForm();
    EXPECT_FALSE(FormProbe::SomenteLeitura(f));
    expectSaveCancelDelete(f, true);
    EXPECT_TRUE(everyFieldReadOnly(f, false));
    EXPECT_FALSE(f.DBedtSuspeita->isReadOnly());
}

TEST_F(NotificationLock, AccessLevelNineMakesEveryRecordReadOnlyWithoutLockingIt) {
    storeNotification("0");
    TFrmModelo& f = launch({"X*APPEND+0-0#A90&&&@9"});
    openStored();
    f.LblFluxoRetorno->setText("Distrito");
    f.dblClickForm();

    EXPECT_FALSE(FormProbe::SomenteLeitura(f));
    expectSaveCancelDelete(f, false);
    EXPECT_TRUE(everyFieldReadOnly(f, true));
    EXPECT_TRUE(f.BtBtnSair->isEnabled());
    // Still enabled but read-only: the box cannot be toggled.
    EXPECT_TRUE(f.DBChckBxFluxoRetorno->isEnabled());
    f.click(*f.DBChckBxFluxoRetorno);
    EXPECT_FALSE(f.DBChckBxFluxoRetorno->isChecked());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(NotificationLock, AnAccessLevelThatIsNotNineLocksNothing) {
    storeNotification("0");
    for (const QString& level : {QStringLiteral("1"), QStringLiteral("09x"), QString()}) {
        SCOPED_TRACE(level.toStdString());
        TFrmModelo& f = launch({"X*APPEND+0-0#A90&&&@" + level});
        openStored();
        f.dblClickForm();
        expectSaveCancelDelete(f, true);
        EXPECT_TRUE(everyFieldReadOnly(f, false));
    }
}

TEST_F(NotificationLock, ReleasingTheCaseIsConfirmedAndUndoneOnNo) {
    TFrmModelo& f = launch({appendA90});
    // A number lets the click take the focus out of the number field.
    f.typeText("123");
    f.LblFluxoRetorno->setText("Município");
    f.dblClickForm();
    ASSERT_TRUE(f.DBChckBxFluxoRetorno->isEnabled());
    data::RecordBuffer& n = dm->ClntDtStNotificacao;

    boxes.queueAnswer(false);
    f.click(*f.DBChckBxFluxoRetorno);
    EXPECT_EQ(shownTexts(), QStringList({fluxoQuestion}));
    EXPECT_FALSE(f.DBChckBxFluxoRetorno->isChecked());
    EXPECT_EQ(n.text("tp_fluxo_retorno"), "0");

    boxes.clearShown();
    boxes.queueAnswer(true);
    f.click(*f.DBChckBxFluxoRetorno);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).answer, true);
    EXPECT_TRUE(f.DBChckBxFluxoRetorno->isChecked());
    EXPECT_EQ(n.text("tp_fluxo_retorno"), "1");

    // Unchecking never asks.
    boxes.clearShown();
    f.click(*f.DBChckBxFluxoRetorno);
    EXPECT_FALSE(f.DBChckBxFluxoRetorno->isChecked());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(NotificationLock, AReleaseThatComesWithTheRecordAsksNothing) {
    storeNotification("1");
    TFrmModelo& f = launch({appendA90});
    openStored();
    EXPECT_TRUE(f.DBChckBxFluxoRetorno->isChecked());

    f.restoreAsLoading([&] {
        dm->ClntDtStNotificacao.setText("tp_fluxo_retorno", "0");
        f.DBChckBxFluxoRetorno->setEnabled(true);
        f.click(*f.DBChckBxFluxoRetorno);
    });
    EXPECT_TRUE(f.DBChckBxFluxoRetorno->isChecked());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(NotificationLock, MarkingADuplicateAsksAccordingToItsCaption) {
    TFrmModelo& f = launch({appendA90});
    // A number lets the click take the focus out of the number field.
    f.typeText("123");
    ui::CheckBox& box = *f.DBChckBxDuplicidade;
    box.setVisible(true);

    // The user's click on a record that may be listed as duplicate.
    boxes.queueAnswer(false);
    f.click(box);
    EXPECT_EQ(shownTexts(), QStringList({naoListarQuestion}));
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(dm->ClntDtStNotificacao.text("tp_duplicidade"), "0");

    boxes.clearShown();
    boxes.queueAnswer(true);
    f.click(box);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(dm->ClntDtStNotificacao.text("tp_duplicidade"), "1");

    // Checked by the program, not by the user: nothing asked.
    box.setChecked(false);
    f.setFocus(*f.EdtNomePaciente);
    boxes.clearShown();
    box.setChecked(true);
    EXPECT_TRUE(boxes.shown().isEmpty());

    // A duplicate that is not counted asks the user who checks it; the mark a record brings
    // with it asks nothing, since "Não" would rewrite the record's own mark.
    box.setChecked(false);
    box.setText("Registro duplicado - Não contar");
    box.setCheckValues("2", "0");
    box.setChecked(true);
    EXPECT_TRUE(boxes.shown().isEmpty());
    box.setChecked(false);
    // A name lets the click take the focus out of the patient's name.
    f.EdtNomePaciente->setText("JOAO");
    boxes.queueAnswer(false);
    f.click(box);
    EXPECT_EQ(shownTexts(), QStringList({naoContarQuestion}));
    EXPECT_FALSE(box.isChecked());

    boxes.clearShown();
    f.restoreAsLoading([&] { box.setChecked(true); });
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(NotificationLock, HabilitaControlesSwitchesThePagesAndTheFiveButtonsTogether) {
    TFrmModelo& f = launch({appendA90});
    const QList<ui::Control*> switched = {f.PageControl1, f.ScrollBox2,  f.BtBtnCancelar,
                                          f.BtBtnSair,    f.BtBtnSalvar, f.BtBtnExcluir,
                                          f.BtBtnImprimir};
    for (const bool enabled : {false, true}) {
        f.Habilita_Controles(enabled);
        for (ui::Control* c : switched) {
            EXPECT_EQ(c->isEnabled(), enabled) << c->name().toStdString();
        }
        EXPECT_TRUE(f.ScrollBox1->isEnabled());
    }
}

} // namespace
