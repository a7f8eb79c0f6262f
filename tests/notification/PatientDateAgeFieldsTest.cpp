#include "FormTestSupport.h"

namespace {

using namespace notificationtest;

class PatientDateAgeFields : public FormTest {
protected:
    TFrmModelo& started() {
        common::Clock::setFixed(QDateTime(QDate(2009, 3, 10), QTime(9, 0)));
        TFrmModelo& f = launch({appendA90});
        // Leaving an empty number would keep the focus there.
        f.DBEdtNumeroNotificacao->setText("0000123");
        boxes.clearShown();
        return f;
    }

    void typeAge(TFrmModelo& f, const QString& number, const QString& unit) {
        f.DBEdtNumeroIdade->setText(number);
        f.DBEdtDescricaoIdade->setText(unit);
    }
};

TEST_F(PatientDateAgeFields, AnEmptyNameIsRequiredOnlyOnceTheNotificationHasANumber) {
    TFrmModelo& f = started();
    f.DBEdtNumeroNotificacao->setText("");
    f.EdtNomePaciente->setText("   ");
    f.EdtNomePacienteExit();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(f.EdtNomePaciente->text(), "");

    f.DBEdtNumeroNotificacao->setText("0000123");
    f.EdtNomePacienteExit();
    EXPECT_EQ(shownTexts(),
              QStringList{"Atenção: O Nome do Paciente é de preenchimento obrigatório!"});
    EXPECT_EQ(f.focused(), f.EdtNomePaciente);
}

TEST_F(PatientDateAgeFields, EnteringSchoolingUnderSevenYearsStoresDoesNotApplyAndMovesOn) {
    TFrmModelo& f = started();
    typeAge(f, "005", "4");
    f.DBEdtEscolaridade->setText("03");

    f.setFocus(*f.DBEdtEscolaridade);

    EXPECT_EQ(f.DBEdtEscolaridade->text(), "");
    EXPECT_FALSE(f.DBEdtEscolaridade->isBound());
    EXPECT_FALSE(f.DBEdtEscolaridade->isEnabled());
    EXPECT_EQ(dm->ClntDtStNotificacao.text("tp_escolaridade"), "10");
    EXPECT_EQ(f.focused(), f.DBEdtNumeroCartaoSUS);
    EXPECT_TRUE(boxes.shown().isEmpty());

    // Seven years binds it again; the stored "does not apply" is cleared.
    typeAge(f, "007", "4");
    f.DBEdtEscolaridade->setEnabled(true);
    f.setFocus(*f.DBEdtEscolaridade);
    EXPECT_TRUE(f.DBEdtEscolaridade->isBound());
    EXPECT_TRUE(f.DBEdtEscolaridade->isEnabled());
    EXPECT_EQ(f.focused(), f.DBEdtEscolaridade);
    EXPECT_TRUE(dm->ClntDtStNotificacao.isNull("tp_escolaridade"));
}

TEST_F(PatientDateAgeFields, EnteringSchoolingWithAnIncompleteAgeChangesNothing) {
    TFrmModelo& f = started();
    typeAge(f, "005", "");
    f.DBEdtEscolaridade->setText("03");
    f.setFocus(*f.DBEdtEscolaridade);
    EXPECT_EQ(f.focused(), f.DBEdtEscolaridade);
    EXPECT_TRUE(f.DBEdtEscolaridade->isBound());
    EXPECT_EQ(dm->ClntDtStNotificacao.text("tp_escolaridade"), "03");
}

TEST_F(PatientDateAgeFields, LeavingTheWindowDoesNotAskForTheFirstTwoDates) {
    TFrmModelo& f = started();
    FormProbe::Saindo(f) = true;
    f.DBEdtDataNotificacaoExit();
    f.DBEdtDataSintomasExit();
    EXPECT_TRUE(boxes.shown().isEmpty());

    FormProbe::Saindo(f) = false;
    f.DBEdtDataNotificacaoExit();
    EXPECT_EQ(shownTexts(),
              QStringList{"Atenção: A Data da Notificação é de preenchimento obrigatório!"});
    EXPECT_EQ(f.focused(), f.DBEdtDataNotificacao);
    f.DBEdtDataNotificacao->setText("05/03/2009");
    f.DBEdtCodUnidadeNotificacao->setText("10007");
    boxes.clearShown();
    f.DBEdtDataSintomasExit();
    EXPECT_EQ(
        shownTexts(),
        QStringList{"Atenção: A Data dos Primeiros Sintomas é de preenchimento obrigatório!"});
    EXPECT_EQ(f.focused(), f.DBEdtDataSintomas);
}

TEST_F(PatientDateAgeFields, WhileARecordIsLoadedTheRulesKeepTheFocusWhereItIs) {
    TFrmModelo& f = started();
    f.setFocus(*f.EdtNomeMae);
    f.restoreAsLoading([&] {
        f.DBEdtSexo->setText("M");
        f.DBEdtSexoExit();
        EXPECT_EQ(f.DBEdtGestante->text(), "6");
        EXPECT_FALSE(f.DBEdtGestante->isEnabled());

        f.DBEdtRacaCorExit();

        f.DBEdtDataNotificacao->setText("05/03/2009");
        f.DBEdtDataSintomas->setText("01/03/2009");
        f.DBEdtDataNascimento->setText("01/03/1974");
        f.DBEdtDataNascimentoExit();
        EXPECT_EQ(dm->ClntDtStNotificacao.text("nu_idade"), "4035");
        // Nor does the age-unit rule inside it move on to the sex, whose rule would rewrite the
        // pregnancy of the record being loaded.
        EXPECT_EQ(f.focused(), f.EdtNomeMae);
        f.setFocus(*f.EdtNomeMae);
        f.DBEdtDataNascimento->setText("");
        f.DBEdtDataNotificacao->setText("");
        f.DBEdtDataSintomas->setText("");
        f.DBEdtDataNascimento->setText("01/03/1974");
        f.DBEdtDataNascimentoExit();
        EXPECT_EQ(f.focused(), f.EdtNomeMae);
    });
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(PatientDateAgeFields, ABirthDateWithoutTheOtherDatesLeavesTheAgeToBeTyped) {
    TFrmModelo& f = started();
    f.DBEdtNumeroIdade->setEnabled(false);
    f.DBEdtDescricaoIdade->setEnabled(false);
    f.DBEdtDataNascimento->setText("01/03/1974");
    f.setFocus(*f.DBEdtDataNascimento);
    f.setFocus(*f.DBEdtSexo);
    EXPECT_TRUE(f.DBEdtNumeroIdade->isEnabled());
    EXPECT_TRUE(f.DBEdtDescricaoIdade->isEnabled());
    EXPECT_EQ(f.DBEdtNumeroIdade->text(), "");
    EXPECT_EQ(f.focused(), f.DBEdtNumeroIdade);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(PatientDateAgeFields, TheUnknownAgeUnitTakesOnly999) {
    TFrmModelo& f = started();
    const struct {
        const char* number;
        bool refused;
    } cases[] = {{"998", true}, {"1", true}, {"999", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        boxes.clearShown();
        typeAge(f, c.number, "5");
        f.DBEdtNumeroIdadeExit();
        EXPECT_EQ(shownTexts(),
                  c.refused ? QStringList{"Informação: Idade Inválida!"} : QStringList{});
        EXPECT_EQ(f.focused(), c.refused ? f.DBEdtNumeroIdade : f.DBEdtDescricaoIdade);
    }
}

TEST_F(PatientDateAgeFields, TheAgeNumberTakesThreeDigitsAtMost) {
    TFrmModelo& f = started();
    f.setFocus(*f.DBEdtNumeroIdade);
    f.typeText("1310");
    EXPECT_EQ(f.DBEdtNumeroIdade->text(), "131");
}

TEST_F(PatientDateAgeFields, ABrowsedRecordGetsNoFirstSymptomsWeek) {
    db.exec("insert into dbkorva.tb_notificacao (co_cid, nu_notificacao, dt_notificacao,"
            " co_municipio_notificacao, dt_diagnostico_sintoma) values ('A90', '0000123',"
            " '2009-03-05', '530010', '2009-03-01')");
    TFrmModelo& f = started();
    data::RecordBuffer& n = dm->ClntDtStNotificacao;
    n.close();
    n.setSql({"select * from dbkorva.tb_notificacao where nu_notificacao = '0000123'"});
    n.open();
    ASSERT_EQ(f.DBEdtDataSintomas->text(), "01/03/2009");

    f.DBEdtDataSintomasExit();
    EXPECT_EQ(n.state(), data::RecordBuffer::State::Browse);
    EXPECT_TRUE(n.isNull("ds_semana_sintoma"));

    n.edit();
    f.DBEdtDataSintomasExit();
    EXPECT_EQ(n.text("ds_semana_sintoma"), "200909");
    EXPECT_EQ(f.DBdtSemanaEpidemiologicaPrimeirosSintomas->text(), "200909");
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(PatientDateAgeFields, TheFirstSymptomsDateAsksForTheUnitUnlessTheRecordWasImported) {
    TFrmModelo& f = started();
    f.DBEdtDataNotificacao->setText("05/03/2009");
    f.setFocus(*f.DBEdtDataSintomas);
    EXPECT_EQ(shownTexts(),
              QStringList{"Atenção: A Unidade de Saúde é de preenchimento obrigatório!"});
    EXPECT_EQ(f.focused(), f.EdtNomeUnidadeNotificacao);

    boxes.clearShown();
    dm->ClntDtStNotificacao.setText("st_importado", "1");
    ui::Control* const before = f.focused();
    f.DBEdtDataSintomasEnter();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(f.focused(), before);
}

TEST_F(PatientDateAgeFields, AHealthCardNumberIsStoredAsFifteenDigits) {
    TFrmModelo& f = started();
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"123", "000000000000123"},
                 {"898001160203384", "898001160203384"},
                 {"0007", "000000000000007"},
                 {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        f.DBEdtNumeroCartaoSUS->setText(c.typed);
        f.DBEdtNumeroCartaoSUSExit();
        EXPECT_EQ(f.DBEdtNumeroCartaoSUS->text(), c.stored);
        EXPECT_EQ(dm->ClntDtStNotificacao.text("nu_cartao_sus"), c.stored);
    }
}

} // namespace
