#include "FormTestSupport.h"
#include "ui/Colors.h"

#include <functional>

namespace {

using namespace notificationtest;

using NotificationShow = FormTest;

TEST_F(NotificationShow, AnAppendLaunchOpensANewNotificationAtTheInstallation) {
    TFrmModelo& f = launch({appendA90});

    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_FALSE(f.isTerminated());
    EXPECT_EQ(context.ModoOperacao, "APPEND");
    EXPECT_EQ(context.UsaLocalidade, "1");
    EXPECT_EQ(FormProbe::MunicipioInstalacao(f), "530010");
    EXPECT_EQ(f.lblNomeAgravo->text(), "Dengue");
    EXPECT_EQ(f.lblNomeAgravo->geometry().left(), 63);
    EXPECT_EQ(f.lblCodAgravo->text(), "A90");
    EXPECT_EQ(FormProbe::CidAgravo(f), "A90");
    EXPECT_EQ(FormProbe::EsferaNotificacao(f), "1");
    EXPECT_EQ(FormProbe::TipoAgravo(f), "AGUDA");
    EXPECT_FALSE(f.record().CarregandoRegistro);
    EXPECT_TRUE(FormProbe::FichaAberta());
    EXPECT_EQ(f.imgNotificacao->picture(), "Notificacao.bmp");

    // The place of notification is the configured municipality, resolved to its names.
    EXPECT_EQ(f.EdtUFNotificacao->text(), "DF");
    EXPECT_EQ(f.DBEdtUFNotificacao->text(), "53");
    EXPECT_EQ(f.EdtNomeMunicipioNotificacao->text(), "BRASILIA");
    EXPECT_EQ(f.DBEdtCodMunicipioNotificacao->text(), "530010");
    EXPECT_TRUE(f.EdtNomeUnidadeNotificacao->text().isEmpty());
    EXPECT_FALSE(f.FramSelecionaPrincipal->isVisible());

    const data::RecordBuffer& n = dm->ClntDtStNotificacao;
    EXPECT_EQ(n.state(), data::RecordBuffer::State::Insert);
    EXPECT_EQ(n.rowCount(), 1);
    EXPECT_EQ(n.text("co_uf_notificacao"), "53");
    EXPECT_EQ(n.text("co_municipio_notificacao"), "530010");
    EXPECT_EQ(n.text("tp_fluxo_retorno"), "0");
    EXPECT_TRUE(n.isNull("nu_notificacao"));
    EXPECT_EQ(db.scalar("select count(*) from dbkorva.tb_notificacao"), "0");

    EXPECT_EQ(f.PageControl1->activePage(), f.TabSheet1);
    EXPECT_FALSE(f.TabSheet2->isTabVisible());
    EXPECT_EQ(f.focused(), f.DBEdtNumeroNotificacao);
    EXPECT_EQ(f.DBEdtNumeroNotificacao->color(), ui::HighlightFocused);
    EXPECT_EQ(f.EdtNomePaciente->color(), ui::HighlightOther);
    EXPECT_TRUE(f.DBEdtCodLogradouro->isEnabled());
    EXPECT_TRUE(f.DBChckBxFluxoRetorno->isVisible());
    EXPECT_FALSE(f.DBChckBxFluxoRetorno->isChecked());

    // Settling the municipality releases the form as a closed selection grid does, which
    // enables the five buttons again after the new record disabled Excluir.
    for (ui::Control* button :
         {f.BtBtnSalvar, f.BtBtnExcluir, f.BtBtnCancelar, f.BtBtnImprimir, f.BtBtnSair}) {
        EXPECT_TRUE(button->isEnabled()) << button->name().toStdString();
    }
}

TEST_F(NotificationShow, TheDiseaseDecidesLabelsKindFieldsAndTabs) {
    struct Case {
        QString cid;
        QString dataSintomas;
        QString semana;
        QString tipo;
        bool gestanteEscolaridade;
        bool fluxoRetorno;
        bool investigacao;
    };
    const Case cases[] = {
        {"A90", "Data de Primeiros Sintomas", "Primeiros Sintomas", "AGUDA", true, true, false},
        {"Z20.9", "Data do Acidente", "Acidente", "AGUDA", true, false, false},
        {"Y96", "Data do Acidente", "Acidente", "AGUDA", true, false, false},
        {"W64", "Data de Atendimento", "Atendimento", "AGUDA", true, true, false},
        {"A33", "Data de Primeiros Sintomas", "Primeiros Sintomas", "AGUDA", false, true, false},
        {"B24", "Data de Diagnóstico", "Diagnóstico", "CRONICA", true, true, true},
        {"A16.9", "Data de Diagnóstico", "Diagnóstico", "CRONICA", true, false, true},
        // The congenital rubella syndrome is acute in the register but followed as chronic.
        {"P35.0", "Data de Primeiros Sintomas", "Primeiros Sintomas", "CRONICA", false, true, true},
        // No such disease: empty row, labels as created, no kind.
        {"X99", "Data de Primeiros Sintomas", "Primeiros Sintomas", "", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cid.toStdString());
        TFrmModelo& f = launch({"X*APPEND+0-0#" + c.cid + "&&&@1"});
        EXPECT_EQ(f.lblCodAgravo->text(), c.cid == "X99" ? "" : c.cid);
        EXPECT_EQ(f.LblDataSintomas->text(), c.dataSintomas);
        EXPECT_EQ(f.LblSemanaEpiPrimeirosSintomas->text(), c.semana);
        EXPECT_EQ(FormProbe::TipoAgravo(f), c.tipo);
        EXPECT_EQ(f.DBEdtGestante->isEnabled(), c.gestanteEscolaridade);
        EXPECT_EQ(f.DBEdtEscolaridade->isEnabled(), c.gestanteEscolaridade);
        EXPECT_EQ(f.DBChckBxFluxoRetorno->isVisible(), c.fluxoRetorno);
        EXPECT_EQ(f.TabSheet2->isTabVisible(), c.investigacao);
        EXPECT_EQ(f.PageControl1->activePage(), f.TabSheet1);
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(NotificationShow, AQuoteInTheDiseaseCodeIsOnlyAValue) {
    TFrmModelo& f = launch({"X*APPEND+0-0#A90' or ''='&&&@1"});
    EXPECT_EQ(f.lblNomeAgravo->text(), "");
    EXPECT_EQ(FormProbe::CidAgravo(f), "");
}

TEST_F(NotificationShow, WithoutLaunchArgumentTheModuleSaysSoAndEnds) {
    TFrmModelo& f = launch({});
    EXPECT_EQ(shownTexts(), QStringList({"Informação: Este módulo é parte integrante do sistema "
                                         "KORVA NET e só pode ser aberto pelo mesmo!"}));
    EXPECT_TRUE(f.isTerminated());
    EXPECT_EQ(f.lblNomeAgravo->text(), "");
    EXPECT_FALSE(dm->ClntDtStNotificacao.isActive());
    EXPECT_EQ(context.CodigoAgravo, "");
}

TEST_F(NotificationShow, ADatabaseErrorEndsTheWindowStartWithItsReason) {
    db.exec("drop table dbkorva.tb_agravo");
    TFrmModelo& f = launch({appendA90});
    EXPECT_EQ(shownTexts(), QStringList({"Erro: Não foi possível consultar o banco de dados.\n"
                                         "relation \"dbkorva.tb_agravo\" does not exist"}));
    EXPECT_FALSE(f.isTerminated());
    EXPECT_EQ(context.CodigoAgravo, "A90");
    EXPECT_EQ(f.lblNomeAgravo->text(), "");
    EXPECT_FALSE(dm->ClntDtStNotificacao.isActive());
    EXPECT_EQ(f.imgNotificacao->picture(), "");
}

// Only a database fault is the user's to hear of. A record buffer the program misuses is a fault
// of the program: printed for the developer, never shown, like any other.
TEST_F(NotificationShow, AHandlerShowsADatabaseFaultButNotAFaultOfTheProgram) {
    TFrmModelo& f = launch({appendA90});
    data::RecordBuffer& seleciona = dm->ClntDtStSeleciona;
    const struct {
        const char* what;
        std::function<void()> handler;
        QStringList shown;
    } cases[] = {
        {"a column the query does not return",
         [&] { static_cast<void>(dm->ClntDtStNotificacao.text("no_such_column")); },
         {}},
        {"a row past the end", [&] { dm->ClntDtStNotificacao.setCurrentRow(5); }, {}},
        {"a closed buffer",
         [&] {
             seleciona.close();
             seleciona.remove();
         },
         {}},
        {"another fault of the program", [&] { f.control("NoSuchControl"); }, {}},
        {"a query the server refuses",
         [&] {
             seleciona.close();
             seleciona.setSql({"select * from no_such_table"});
             seleciona.open();
         },
         {"Erro: Não foi possível consultar o banco de dados.\n"
          "relation \"no_such_table\" does not exist"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clearShown();
        f.dispatch("Teste", c.handler);
        EXPECT_EQ(shownTexts(), c.shown);
    }
}

TEST_F(NotificationShow, AnEditLaunchLocksTheKeyAndTheUnitBeforeTheRecordIsLoaded) {
    for (const QString& mode : {QStringLiteral("EDIT"), QStringLiteral("edit")}) {
        SCOPED_TRACE(mode.toStdString());
        TFrmModelo& f = launch({"X*" + mode + "+120-80#A90&530010&0000123&05/03/2009@1"});
        EXPECT_TRUE(f.record().CarregandoRegistro);
        for (ui::Control* locked :
             {f.DBEdtNumeroNotificacao, f.DBEdtDataNotificacao, f.EdtNomeMunicipioNotificacao,
              f.DBEdtCodMunicipioNotificacao, f.EdtNomeUnidadeNotificacao, f.EdtCodCnes,
              f.DBEdtCodUnidadeNotificacao, f.Editus}) {
            EXPECT_FALSE(locked->isEnabled()) << locked->name().toStdString();
        }
        EXPECT_TRUE(f.EdtUFNotificacao->isEnabled());
        EXPECT_FALSE(dm->ClntDtStNotificacao.isActive());
        EXPECT_EQ(context.ParamNumeroNotificacao, "0000123");
    }
}

TEST_F(NotificationShow, AnUnknownModeOnlyPreparesTheDisease) {
    TFrmModelo& f = launch({"X*VIEW+0-0#A90&&&@1"});
    EXPECT_EQ(f.lblNomeAgravo->text(), "Dengue");
    EXPECT_FALSE(dm->ClntDtStNotificacao.isActive());
    EXPECT_TRUE(f.DBEdtNumeroNotificacao->isEnabled());
}

TEST_F(NotificationShow, TheStreetCodeNeedsTheStreetRegister) {
    db.exec("update dbkorva.tb_configuracao set st_localidade = '0'");
    TFrmModelo& f = launch({"X*EDIT+0-0#A90&530010&0000123&05/03/2009@1"});
    EXPECT_EQ(context.UsaLocalidade, "0");
    EXPECT_FALSE(f.DBEdtCodLogradouro->isEnabled());

    // A new notification enables it again, as it enables every address field.
    launch({appendA90});
    EXPECT_EQ(context.UsaLocalidade, "0");
    EXPECT_TRUE(form->DBEdtCodLogradouro->isEnabled());
}

TEST_F(NotificationShow, WithoutConfigurationTheLaunchedMunicipalityIsTaken) {
    db.exec("delete from dbkorva.tb_configuracao");
    TFrmModelo& f = launch({"X*APPEND+0-0#A90&355030&&@1"});
    EXPECT_EQ(FormProbe::MunicipioInstalacao(f), "");
    EXPECT_EQ(f.DBEdtUFNotificacao->text(), "35");
    EXPECT_EQ(f.EdtUFNotificacao->text(), "");
    // The launch's federal unit was looked up and found: no grid offers it.
    EXPECT_EQ(dm->ClntDtStSeleciona.text("sg_uf"), "SP");
    EXPECT_FALSE(f.FramSelecionaPrincipal->isVisible());
    EXPECT_EQ(f.DBEdtCodMunicipioNotificacao->text(), "355030");
    EXPECT_EQ(dm->ClntDtStNotificacao.text("co_municipio_notificacao"), "355030");
    EXPECT_EQ(context.ParamMunicipioNotificacao, "");
    // Nothing released the form this time: the new record keeps Excluir disabled.
    EXPECT_FALSE(f.BtBtnExcluir->isEnabled());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(NotificationShow, AMunicipalityThatDoesNotResolveOffersTheGrid) {
    db.exec("alter table dbkorva.tb_configuracao drop constraint fk_configuracao_municipio;"
            " update dbkorva.tb_configuracao set co_municipio_notificacao = '539999'");
    TFrmModelo& f = launch({appendA90});
    EXPECT_EQ(f.EdtUFNotificacao->text(), "DF");
    EXPECT_EQ(f.DBEdtCodMunicipioNotificacao->text(), "539999");
    EXPECT_TRUE(f.FramSelecionaPrincipal->isVisible());
    // The new notification focuses the still empty number before the lookup shows the grid, so
    // the grid's taking the focus is refused with the number's warning.
    EXPECT_EQ(shownTexts(), QStringList({"Atenção: O Número da Notificação é de preenchimento "
                                         "obrigatório!"}));
    EXPECT_EQ(f.focused(), f.DBEdtNumeroNotificacao);
    f.typeText("123");
    ASSERT_TRUE(f.setFocus(f.FramSelecionaPrincipal->DBGrdSeleciona));
    EXPECT_EQ(f.FramSelecionaPrincipal->geometry().topLeft(), QPoint(100, 250));
    const QList<ui::GridColumn> columns = f.FramSelecionaPrincipal->DBGrdSeleciona.columns();
    EXPECT_EQ(columns.at(0).title, "CÓDIGO IBGE");
    EXPECT_EQ(columns.at(1).field, "NO_MUNICIPIO");
    EXPECT_EQ(f.FramSelecionaPrincipal->DBGrdSeleciona.rowCount(), 0);
    // While the grid holds the focus the rest of the form is out of reach.
    EXPECT_FALSE(f.PageControl1->isEnabled());
    EXPECT_FALSE(f.ScrollBox1->isEnabled());
    EXPECT_FALSE(f.BtBtnSair->isEnabled());
}

} // namespace
