#include "SaveTestSupport.h"

#include <functional>

namespace {

using namespace notificationtest;

struct Fault {
    const char* row;
    const char* disease;
    std::function<void(TFrmModelo&, data::RecordBuffer& record)> spoil;
    const char* warning;
    // The control that gets the focus; none: the check moves no focus.
    std::function<ui::Control*(TFrmModelo&)> focus;
    // The fault ends the whole save at once instead of returning from the check.
    bool endsSave;
};

void set(ui::Control* field, const char* text) {
    field->setText(QString::fromUtf8(text));
}

const Fault faults[] = {
    {"notification week", "A90",
     [](TFrmModelo& f, data::RecordBuffer&) { set(f.DBEdtDataNotificacao, ""); },
     "Favor preencher novamente a data de notificação!", nullptr, false},
    {"symptoms week", "A90",
     [](TFrmModelo& f, data::RecordBuffer&) { set(f.DBEdtDataSintomas, ""); },
     "Favor preencher novamente a data de primeiros sintomas!", nullptr, false},
    {"short age without birth date", "A90",
     [](TFrmModelo& f, data::RecordBuffer&) {
         set(f.DBEdtDataNascimento, "");
         set(f.DBEdtNumeroIdade, "28");
     },
     "Favor preencher o campo idade corretamente", nullptr, false},
    {"UF of notification", "A90",
     [](TFrmModelo& f, data::RecordBuffer&) { set(f.DBEdtUFNotificacao, ""); },
     "Favor preencher o campo uf de notificação", nullptr, false},
    {"number", "A90", [](TFrmModelo& f, data::RecordBuffer&) { set(f.DBEdtNumeroNotificacao, ""); },
     "O Número da Notificação é de preenchimento obrigatório!",
     [](TFrmModelo& f) -> ui::Control* { return f.DBEdtNumeroNotificacao; }, false},
    {"notification date", "A90",
     [](TFrmModelo& f, data::RecordBuffer&) {
         set(f.DBdtSemanaEpidemiologicaNotificacao, "200910");
         set(f.DBEdtDataNotificacao, "");
     },
     "A Data da Notificação é de preenchimento obrigatório!",
     [](TFrmModelo& f) -> ui::Control* { return f.DBEdtDataNotificacao; }, false},
    {"municipality of notification", "A90",
     [](TFrmModelo& f, data::RecordBuffer&) { set(f.DBEdtCodMunicipioNotificacao, ""); },
     "O Município de Notificação é de preenchimento obrigatório!",
     [](TFrmModelo& f) -> ui::Control* { return f.DBEdtCodMunicipioNotificacao; }, false},
    {"CNES", "A90", [](TFrmModelo& f, data::RecordBuffer&) { set(f.EdtCodCnes, ""); },
     "O Unidade de Saúde de Notificação é de preenchimento obrigatório!",
     [](TFrmModelo& f) -> ui::Control* { return f.EdtNomeUnidadeNotificacao; }, true},
    {"unit code", "A90",
     [](TFrmModelo& f, data::RecordBuffer&) {
         set(f.DBEdtCodUnidadeNotificacao, "");
         set(f.Editus, "");
     },
     "A Unidade de Saúde é de preenchimento obrigatório!", nullptr, false},
    {"symptoms date, acute", "A90",
     [](TFrmModelo& f, data::RecordBuffer&) {
         set(f.DBdtSemanaEpidemiologicaPrimeirosSintomas, "200910");
         set(f.DBEdtDataSintomas, "");
     },
     "A Data dos Primeiros Sintomas é de preenchimento obrigatório!",
     [](TFrmModelo& f) -> ui::Control* { return f.DBEdtDataSintomas; }, false},
    {"symptoms date, violence", "Y09",
     [](TFrmModelo& f, data::RecordBuffer&) {
         set(f.DBdtSemanaEpidemiologicaPrimeirosSintomas, "200910");
         set(f.DBEdtDataSintomas, "");
     },
     "A Data da Ocorrência da Violência é de preenchimento obrigatório!",
     [](TFrmModelo& f) -> ui::Control* { return f.DBEdtDataSintomas; }, false},
    {"symptoms date, chronic", "A16.9",
     [](TFrmModelo& f, data::RecordBuffer&) {
         set(f.DBdtSemanaEpidemiologicaPrimeirosSintomas, "200910");
         set(f.DBEdtDataSintomas, "");
     },
     "A Data Diagnóstico é de preenchimento obrigatório!",
     [](TFrmModelo& f) -> ui::Control* { return f.DBEdtDataSintomas; }, false},
    {"patient name", "A90", [](TFrmModelo& f, data::RecordBuffer&) { set(f.EdtNomePaciente, ""); },
     "O Nome do Paciente é de preenchimento obrigatório!",
     [](TFrmModelo& f) -> ui::Control* { return f.EdtNomePaciente; }, false},
    {"age", "A90",
     [](TFrmModelo& f, data::RecordBuffer&) {
         set(f.DBEdtNumeroIdade, "");
         set(f.DBEdtDescricaoIdade, "");
     },
     "A Data de Nascimento ou a Idade são de preenchimento obrigatório!",
     [](TFrmModelo& f) -> ui::Control* { return f.DBEdtDataNascimento; }, false},
    {"sex", "A90", [](TFrmModelo& f, data::RecordBuffer&) { set(f.DBEdtSexo, ""); },
     "O Sexo é de preenchimento obrigatório!",
     [](TFrmModelo& f) -> ui::Control* { return f.DBEdtSexo; }, false},
    {"pregnancy", "A90", [](TFrmModelo& f, data::RecordBuffer&) { set(f.DBEdtSexo, "F"); },
     "Gestante é de preenchimento obrigatório!",
     [](TFrmModelo& f) -> ui::Control* { return f.DBEdtGestante; }, false},
    {"race", "A90", [](TFrmModelo& f, data::RecordBuffer&) { set(f.DBEdtRacaCor, ""); },
     "O campo Raça/Cor é de preenchimento obrigatório!",
     [](TFrmModelo& f) -> ui::Control* { return f.DBEdtRacaCor; }, false},
    {"UF of residence", "A90",
     [](TFrmModelo& f, data::RecordBuffer&) { set(f.EdtUFResidencia, ""); },
     "A UF de Residência é de preenchimento obrigatório!",
     [](TFrmModelo& f) -> ui::Control* { return f.EdtUFResidencia; }, true},
    {"municipality of residence", "A90",
     [](TFrmModelo& f, data::RecordBuffer&) { set(f.DBEdtCodMunicipioResidencia, ""); },
     "O Município de Residência é de preenchimento obrigatório!",
     [](TFrmModelo& f) -> ui::Control* { return f.EdtNomeMunicipioResidencia; }, true},
    {"country", "A90", [](TFrmModelo& f, data::RecordBuffer&) { set(f.EdtNomePais, ""); },
     "O País é de preenchimento obrigatório!",
     [](TFrmModelo& f) -> ui::Control* { return f.EdtNomePais; }, false},
    {"symptoms after notification", "A90",
     [](TFrmModelo& f, data::RecordBuffer&) { set(f.DBEdtDataSintomas, "11/03/2009"); },
     "A data dos primeiros sintomas deve ser menor ou igual a data da notificação!",
     [](TFrmModelo& f) -> ui::Control* { return f.DBEdtDataSintomas; }, false},
    {"classified without closing date", "B54",
     [](TFrmModelo&, data::RecordBuffer& record) { record.setText("tp_classificacao_final", "1"); },
     "O campo data de encerramento é de preenchimento obrigatório.", nullptr, false},
    {"closed without classification", "B54",
     [](TFrmModelo&, data::RecordBuffer& record) {
         record.setText("dt_encerramento", "11/03/2009");
     },
     "O campo classificação final é de preenchimento obrigatório.", nullptr, false},
};

TEST_F(SaveTest, EachFaultOfTheCheckWarnsFocusesItsFieldAndSavesNothing) {
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.row);
        TFrmModelo& f = newNotification(QString::fromUtf8(fault.disease));
        fault.spoil(f, dm->ClntDtStNotificacao);

        bool ended = false;
        try {
            f.BtBtnSalvarClick();
        } catch (const std::runtime_error&) {
            ended = true;
        }

        EXPECT_EQ(shownTexts(), QStringList({"Atenção: " + QString::fromUtf8(fault.warning)}));
        EXPECT_EQ(ended, fault.endsSave);
        if (fault.focus) {
            EXPECT_EQ(f.focused(), fault.focus(f));
        }
        EXPECT_EQ(storedCount(), "0");
        EXPECT_EQ(dm->ClntDtStNotificacao.changeCount(), 0);
    }
}

TEST_F(SaveTest, TheCheckShowsThePageOfItsFault) {
    TFrmModelo& f = newNotification(QStringLiteral("B54"));
    f.PageControl1->setActivePage(*f.TabSheet2);
    f.DBEdtSexo->setText("");
    f.click(*f.BtBtnSalvar);
    EXPECT_EQ(f.PageControl1->activePage(), f.TabSheet1);

    boxes.clearShown();
    f.DBEdtSexo->setText("M");
    dm->ClntDtStNotificacao.setText("tp_classificacao_final", "1");
    f.click(*f.BtBtnSalvar);
    EXPECT_EQ(
        shownTexts(),
        QStringList({"Atenção: O campo data de encerramento é de preenchimento obrigatório."}));
    EXPECT_EQ(f.PageControl1->activePage(), f.TabSheet2);
}

TEST_F(SaveTest, TheCheckRecomputesAMissingWeekAndAgeAndReopensTheAgeEdits) {
    TFrmModelo& f = newNotification();
    f.DBEdtNumeroIdade->setText("28");
    f.DBEdtDataNascimento->setText("");
    f.DBEdtNumeroIdade->setEnabled(false);
    f.DBEdtDescricaoIdade->setEnabled(false);
    f.click(*f.BtBtnSalvar);
    EXPECT_EQ(shownTexts(), QStringList({"Atenção: Favor preencher o campo idade corretamente"}));
    EXPECT_TRUE(f.DBEdtNumeroIdade->isEnabled());
    EXPECT_TRUE(f.DBEdtDescricaoIdade->isEnabled());
    EXPECT_EQ(f.DBdtSemanaEpidemiologicaNotificacao->text(), "200910");
    EXPECT_EQ(f.DBdtSemanaEpidemiologicaPrimeirosSintomas->text(), "200910");
}

// Exemptions and conditions under which a row does not fire.
TEST_F(SaveTest, RowsThatDoNotApplyLetTheSaveThrough) {
    const struct {
        const char* what;
        const char* disease;
        std::function<void(TFrmModelo&, data::RecordBuffer&)> change;
    } cases[] = {
        {"imported record without unit code", "A90",
         [](TFrmModelo& f, data::RecordBuffer& record) {
             record.setText("st_importado", "1");
             f.DBEdtCodUnidadeNotificacao->setText("");
             f.Editus->setText("");
         }},
        {"A90 classified without closing date", "A90",
         [](TFrmModelo&, data::RecordBuffer& record) {
             record.setText("tp_classificacao_final", "1");
         }},
        {"Y09 closed without classification", "Y09",
         [](TFrmModelo&, data::RecordBuffer& record) {
             record.setText("dt_encerramento", "11/03/2009");
         }},
        {"chronic disease classified without closing date", "A16.9",
         [](TFrmModelo&, data::RecordBuffer& record) {
             record.setText("tp_classificacao_final", "1");
         }},
        {"pregnant patient", "A90",
         [](TFrmModelo& f, data::RecordBuffer&) {
             f.DBEdtSexo->setText("F");
             f.DBEdtGestante->setText("1");
         }},
        {"symptoms on the notification date", "A90",
         [](TFrmModelo& f, data::RecordBuffer&) { f.DBEdtDataSintomas->setText("10/03/2009"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db.exec("delete from dbkorva.tb_notificacao");
        TFrmModelo& f = newNotification(QString::fromUtf8(c.disease));
        c.change(f, dm->ClntDtStNotificacao);

        f.click(*f.BtBtnSalvar);

        EXPECT_EQ(shownTexts(), QStringList({saved}));
        EXPECT_EQ(storedCount(), "1");
    }
}

} // namespace
