#include "PlaceTestSupport.h"

namespace {

using namespace notificationtest;

class PlaceOfNotification : public PlaceTest {
protected:
    void expectUnit(const QString& nome, const QString& codigo, const QString& cnes) {
        EXPECT_EQ(f->EdtNomeUnidadeNotificacao->text(), nome);
        EXPECT_EQ(f->DBEdtCodUnidadeNotificacao->text(), codigo);
        EXPECT_EQ(f->Editus->text(), codigo);
        EXPECT_EQ(f->EdtCodCnes->text(), cnes);
        EXPECT_EQ(dm->ClntDtStNotificacao.text("co_unidade_notificacao"), codigo);
    }

    // The unit of the installation's main hospital, as a pick would leave it.
    void fillUnit() {
        f->EdtNomeUnidadeNotificacao->setText("HOSPITAL DE BASE DO DISTRITO FEDERAL");
        f->DBEdtCodUnidadeNotificacao->setText("10001");
        f->EdtCodCnes->setText("0010456");
    }
};

TEST_F(PlaceOfNotification, AnotherUFClearsTheMunicipalityAndTheUnit) {
    fillUnit();
    f->typeText("SP");
    f->pressKey(ui::keys::Tab);

    EXPECT_EQ(f->EdtUFNotificacao->text(), "SP");
    EXPECT_EQ(f->DBEdtUFNotificacao->text(), "35");
    EXPECT_EQ(dm->ClntDtStNotificacao.text("co_uf_notificacao"), "35");
    EXPECT_EQ(f->EdtNomeMunicipioNotificacao->text(), "");
    EXPECT_EQ(f->DBEdtCodMunicipioNotificacao->text(), "");
    EXPECT_TRUE(dm->ClntDtStNotificacao.isNull("co_municipio_notificacao"));
    // The CNES only searched: it stays.
    expectUnit("", "", "0010456");
    EXPECT_EQ(f->focused(), f->EdtNomeMunicipioNotificacao);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(PlaceOfNotification, LeavingTheUFUnchangedClearsNothing) {
    fillUnit();
    f->pressKey(ui::keys::Tab);
    EXPECT_EQ(f->EdtNomeMunicipioNotificacao->text(), "BRASILIA");
    expectUnit("HOSPITAL DE BASE DO DISTRITO FEDERAL", "10001", "0010456");
    EXPECT_EQ(f->focused(), f->EdtNomeMunicipioNotificacao);
}

TEST_F(PlaceOfNotification, AnEmptiedUFOffersEveryFederalUnit) {
    f->pressKey(ui::keys::Backspace);
    f->pressKey(ui::keys::Tab);
    EXPECT_EQ(f->DBEdtUFNotificacao->text(), "");
    ASSERT_TRUE(mainGridOpen());
    EXPECT_EQ(dm->ClntDtStSeleciona.rowCount(), 27);
}

TEST_F(PlaceOfNotification, EnterInTheUFLooksItUp) {
    f->typeText("RJ");
    f->pressKey(ui::keys::Enter);
    EXPECT_EQ(f->DBEdtUFNotificacao->text(), "33");
    EXPECT_EQ(f->focused(), f->EdtUFNotificacao);
}

TEST_F(PlaceOfNotification, ASettledMunicipalityMovesOnToTheUnit) {
    f->typeText("SP");
    f->pressKey(ui::keys::Tab);
    f->typeText("SAO PAULO");
    f->pressKey(ui::keys::Tab);

    EXPECT_EQ(f->DBEdtCodMunicipioNotificacao->text(), "355030");
    EXPECT_EQ(dm->ClntDtStNotificacao.text("co_municipio_notificacao"), "355030");
    EXPECT_EQ(f->focused(), f->EdtNomeUnidadeNotificacao);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(PlaceOfNotification, AMunicipalityNameWithSeveralMatchesOpensTheGridByName) {
    f->typeText("SP");
    f->pressKey(ui::keys::Tab);
    f->typeText("SAO JOSE D%");
    f->pressKey(ui::keys::Enter);
    ASSERT_TRUE(mainGridOpen());
    EXPECT_EQ(selectionColumn(1).first(), "SAO JOSE DA BELA VISTA");
    EXPECT_GT(dm->ClntDtStSeleciona.rowCount(), 2);

    // Esc empties both municipality edits and goes back to the name.
    f->pressKey(ui::keys::Esc);
    EXPECT_FALSE(f->FramSelecionaPrincipal->isVisible());
    EXPECT_EQ(f->EdtNomeMunicipioNotificacao->text(), "");
    EXPECT_EQ(f->DBEdtCodMunicipioNotificacao->text(), "");
    EXPECT_EQ(f->focused(), f->EdtNomeMunicipioNotificacao);
    EXPECT_TRUE(f->ScrollBox1->isEnabled());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(PlaceOfNotification, TheSameMunicipalityKeepsTheUnit) {
    fillUnit();
    ASSERT_TRUE(f->setFocus(*f->EdtNomeMunicipioNotificacao));
    f->typeText("BRASILIA");
    f->pressKey(ui::keys::Tab);
    expectUnit("HOSPITAL DE BASE DO DISTRITO FEDERAL", "10001", "0010456");
    EXPECT_EQ(f->focused(), f->EdtNomeUnidadeNotificacao);
}

TEST_F(PlaceOfNotification, AnotherMunicipalityNameClearsTheUnit) {
    f->typeText("GO");
    f->pressKey(ui::keys::Tab);
    fillUnit();
    f->typeText("GOIANIA");
    f->pressKey(ui::keys::Tab);
    expectUnit("", "", "");
    EXPECT_EQ(f->DBEdtCodMunicipioNotificacao->text(), "520870");
    EXPECT_EQ(f->focused(), f->EdtNomeUnidadeNotificacao);
}

TEST_F(PlaceOfNotification, AnEmptyMunicipalityIsRequired) {
    ASSERT_TRUE(f->setFocus(*f->EdtNomeMunicipioNotificacao));
    f->pressKey(ui::keys::Backspace);
    f->pressKey(ui::keys::Tab);
    EXPECT_EQ(f->DBEdtCodMunicipioNotificacao->text(), "");
    EXPECT_TRUE(dm->ClntDtStNotificacao.isNull("co_municipio_notificacao"));
    EXPECT_EQ(f->focused(), f->DBEdtCodMunicipioNotificacao);
    EXPECT_TRUE(boxes.shown().isEmpty());

    f->pressKey(ui::keys::Tab);
    EXPECT_EQ(shownTexts(),
              QStringList({"Atenção: O Município de Notificação é de preenchimento obrigatório!"}));
    EXPECT_EQ(f->focused(), f->EdtNomeMunicipioNotificacao);
}

TEST_F(PlaceOfNotification, TheMunicipalityCodeTakesDigitsAndPercent) {
    ASSERT_TRUE(f->setFocus(*f->DBEdtCodMunicipioNotificacao));
    f->typeText("52087");
    f->pressKey(u'A');
    EXPECT_EQ(shownTexts(), QStringList({"Atenção: O campo só recebe valores numéricos!"}));
    f->pressKey(u'%');
    EXPECT_EQ(f->DBEdtCodMunicipioNotificacao->text(), "52087%");

    // The name on screen wins: the new code finds the old municipality.
    f->pressKey(ui::keys::Enter);
    EXPECT_EQ(f->DBEdtCodMunicipioNotificacao->text(), "530010");
    EXPECT_EQ(f->EdtNomeMunicipioNotificacao->text(), "BRASILIA");
}

TEST_F(PlaceOfNotification, AStoredNotificationKeepsItsMunicipality) {
    storeNotification();
    openStored();
    f->restoreAsLoading([&] {
        ASSERT_TRUE(f->setFocus(*f->EdtNomeMunicipioNotificacao));
        f->typeText("GAMA");
        f->pressKey(ui::keys::Tab);
    });
    EXPECT_EQ(f->EdtNomeMunicipioNotificacao->text(), "BRASILIA");
    EXPECT_EQ(f->DBEdtCodMunicipioNotificacao->text(), "530010");
}

TEST_F(PlaceOfNotification, LeavingTheUnitNameEmptyGoesToTheCnes) {
    fillUnit();
    ASSERT_TRUE(f->setFocus(*f->EdtNomeUnidadeNotificacao));
    f->pressKey(ui::keys::Backspace);
    f->pressKey(ui::keys::Tab);
    expectUnit("", "", "");
    EXPECT_EQ(f->focused(), f->EdtCodCnes);

    f->typeText("0010502");
    // Typing a CNES does not change the stored unit by itself.
    EXPECT_EQ(f->DBEdtCodUnidadeNotificacao->text(), "");
    f->pressKey(ui::keys::Tab);
    expectUnit("HOSPITAL REGIONAL DE TAGUATINGA", "10003", "0010502");
    EXPECT_EQ(f->focused(), f->DBEdtDataSintomas);
}

TEST_F(PlaceOfNotification, ATypedUnitNameIsLookedUp) {
    ASSERT_TRUE(f->setFocus(*f->EdtNomeUnidadeNotificacao));
    f->typeText("HOSPITAL REGIONAL DO GAMA");
    f->pressKey(ui::keys::Enter);
    expectUnit("HOSPITAL REGIONAL DO GAMA", "10005", "0010537");
    EXPECT_EQ(FormProbe::lookupOrigin(*f), notification::LookupOrigin::UnidadeNotificacao);
}

// The unit code of the unit chosen before would win over the name in the search.
TEST_F(PlaceOfNotification, AnotherUnitNameTypedOverAChosenUnitFindsThatUnit) {
    fillUnit();
    ASSERT_TRUE(f->setFocus(*f->EdtNomeUnidadeNotificacao));
    f->typeText("HOSPITAL REGIONAL DE TAGUATINGA");
    f->pressKey(ui::keys::Tab);
    expectUnit("HOSPITAL REGIONAL DE TAGUATINGA", "10003", "0010502");
    EXPECT_EQ(f->focused(), f->DBEdtDataSintomas);
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('|').toStdString();
}

TEST_F(PlaceOfNotification, AnotherUnitNameLookedUpWithEnterStaysWhenTheFieldIsLeft) {
    fillUnit();
    ASSERT_TRUE(f->setFocus(*f->EdtNomeUnidadeNotificacao));
    f->typeText("HOSPITAL REGIONAL DE TAGUATINGA");
    f->pressKey(ui::keys::Enter);
    expectUnit("HOSPITAL REGIONAL DE TAGUATINGA", "10003", "0010502");
    f->pressKey(ui::keys::Tab);
    expectUnit("HOSPITAL REGIONAL DE TAGUATINGA", "10003", "0010502");
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('|').toStdString();
}

TEST_F(PlaceOfNotification, TypedAccentsAreFoldedBeforeANameIsSearched) {
    f->typeText("SP");
    f->pressKey(ui::keys::Tab);
    f->typeText(QString::fromUtf8("SÃO PAULO"));
    f->pressKey(ui::keys::Tab);
    EXPECT_EQ(f->EdtNomeMunicipioNotificacao->text(), "SAO PAULO");
    EXPECT_EQ(f->DBEdtCodMunicipioNotificacao->text(), "355030");
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('|').toStdString();
}

TEST_F(PlaceOfNotification, TypedAccentsAreFoldedBeforeAUnitIsSearched) {
    ASSERT_TRUE(f->setFocus(*f->EdtNomeUnidadeNotificacao));
    f->typeText(QString::fromUtf8("HOSPITAL REGIONAL DE CEILÂNDIA"));
    f->pressKey(ui::keys::Enter);
    expectUnit("HOSPITAL REGIONAL DE CEILANDIA", "10004", "0010529");
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('|').toStdString();
}

// A lookup meets a dropped session: it runs on a new connection, unnoticed. A lookup that
// cannot run at all says so, with the server's reason.
TEST_F(PlaceOfNotification, ALookupAfterADropReconnectsAndAFailedOneSaysWhy) {
    const QString pid = dm->connection().exec("select pg_backend_pid()").text(0, 0);
    db.exec("select pg_terminate_backend(" + pid + ", 5000)");
    ASSERT_TRUE(f->setFocus(*f->EdtNomeUnidadeNotificacao));
    f->typeText("HOSPITAL REGIONAL DO GAMA");
    f->pressKey(ui::keys::Enter);
    expectUnit("HOSPITAL REGIONAL DO GAMA", "10005", "0010537");
    EXPECT_TRUE(boxes.shown().isEmpty());

    db.exec("alter table dblocalidade.tb_estabelecimento_saude rename to tb_outra");
    f->EdtNomeUnidadeNotificacao->setText("HOSPITAL REGIONAL DE TAGUATINGA");
    f->pressKey(ui::keys::Enter);
    EXPECT_EQ(shownTexts(), QStringList({"Erro: Não foi possível consultar o banco de dados.\n"
                                         "relation \"dblocalidade.tb_estabelecimento_saude\" "
                                         "does not exist"}));
}

TEST_F(PlaceOfNotification, ACnesTypedOverAUnitCodeGivesWayToTheCode) {
    fillUnit();
    ASSERT_TRUE(f->setFocus(*f->EdtCodCnes));
    EXPECT_EQ(FormProbe::lookupOrigin(*f), notification::LookupOrigin::UnidadeNotificacao);
    f->typeText("0010502");
    f->pressKey(ui::keys::Tab);
    expectUnit("HOSPITAL DE BASE DO DISTRITO FEDERAL", "10001", "0010456");
}

TEST_F(PlaceOfNotification, TheUnitIsRequiredUnlessImportedOrLeaving) {
    struct Case {
        const char* importado;
        bool saindo;
        QStringList messages;
    };
    const Case cases[] = {
        {"1", false, {}},
        {"", true, {}},
        {"", false, {"Atenção: A Unidade de Saúde é de preenchimento obrigatório!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.importado) + (c.saindo ? " leaving" : ""));
        dm->ClntDtStNotificacao.setText("st_importado", c.importado);
        FormProbe::Saindo(*f) = c.saindo;
        boxes.clearShown();
        f->DBEdtCodUnidadeNotificacaoExit(f->EdtCodCnes);
        EXPECT_EQ(shownTexts(), c.messages);
        EXPECT_EQ(f->focused(),
                  c.messages.isEmpty() ? f->EdtUFNotificacao : f->EdtNomeUnidadeNotificacao);
    }
}

TEST_F(PlaceOfNotification, AKeyInAnOutbreakKeepsTheUserAwayFromTheUnit) {
    FormProbe::ChaveEmSurto() = true;
    f->setFocus(*f->EdtNomeUnidadeNotificacao);
    EXPECT_EQ(f->focused(), f->DBEdtNumeroNotificacao);
    // Entering the number starts a new key.
    EXPECT_FALSE(FormProbe::ChaveEmSurto());
}

TEST_F(PlaceOfNotification, TheUnitCodeAndEditusMirrorEachOther) {
    f->DBEdtCodUnidadeNotificacao->setText("10002");
    EXPECT_EQ(f->Editus->text(), "10002");
    f->Editus->setText("10003");
    EXPECT_EQ(f->DBEdtCodUnidadeNotificacao->text(), "10003");
    EXPECT_EQ(dm->ClntDtStNotificacao.text("co_unidade_notificacao"), "10003");
    f->EdtCodCnes->setText("0010456");
    EXPECT_EQ(f->DBEdtCodUnidadeNotificacao->text(), "10003");
}

} // namespace
