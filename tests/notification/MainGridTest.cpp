#include "PlaceTestSupport.h"

namespace {

using namespace notificationtest;

class MainGrid : public PlaceTest {
protected:
    // Opens the grid over the federal units starting with S (SC, SE, SP) for the UF of
    // notification, as typing "S%" there does.
    void openUFGrid() {
        f->typeText("S%");
        f->pressKey(ui::keys::Enter);
        ASSERT_TRUE(mainGridOpen());
    }

    void expectFormReleased() {
        EXPECT_FALSE(f->FramSelecionaPrincipal->isVisible());
        for (ui::Control* c :
             {static_cast<ui::Control*>(f->PageControl1), f->ScrollBox1, f->BtBtnSalvar,
              f->BtBtnExcluir, f->BtBtnCancelar, f->BtBtnImprimir, f->BtBtnSair}) {
            EXPECT_TRUE(c->isEnabled()) << c->name().toStdString();
        }
        EXPECT_EQ(f->PageControl1->activePage(), f->TabSheet1);
    }
};

TEST_F(MainGrid, WhileTheGridHasTheFocusNothingElseCanBeUsed) {
    openUFGrid();
    for (ui::Control* c :
         {static_cast<ui::Control*>(f->PageControl1), f->ScrollBox1, f->BtBtnSalvar,
          f->BtBtnExcluir, f->BtBtnCancelar, f->BtBtnImprimir, f->BtBtnSair}) {
        EXPECT_FALSE(c->isEnabled()) << c->name().toStdString();
    }
    f->TabSheet2->setTabVisible(true);
    EXPECT_FALSE(f->PageControl1->selectPage(*f->TabSheet2));
    f->click(*f->BtBtnSair);
    EXPECT_FALSE(f->isTerminated());

    // Other keys leave it as it is.
    f->pressKey(u'x');
    EXPECT_TRUE(mainGridOpen());
    EXPECT_FALSE(f->BtBtnSair->isEnabled());
}

TEST_F(MainGrid, EnterPicksTheCurrentRowAndMovesOn) {
    openUFGrid();
    ASSERT_TRUE(f->FramSelecionaPrincipal->DBGrdSeleciona.selectRow(2));
    f->pressKey(ui::keys::Enter);
    EXPECT_EQ(f->EdtUFNotificacao->text(), "SP");
    EXPECT_EQ(f->DBEdtUFNotificacao->text(), "35");
    EXPECT_EQ(dm->ClntDtStNotificacao.text("co_uf_notificacao"), "35");
    EXPECT_EQ(f->focused(), f->EdtNomeMunicipioNotificacao);
    expectFormReleased();
}

TEST_F(MainGrid, PickingInAnEmptyGridClearsTheFieldAndReturnsToIt) {
    f->typeText("XX");
    f->pressKey(ui::keys::Enter);
    ASSERT_TRUE(mainGridOpen());
    EXPECT_EQ(dm->ClntDtStSeleciona.rowCount(), 0);
    f->pressKey(ui::keys::Enter);
    EXPECT_EQ(f->EdtUFNotificacao->text(), "");
    EXPECT_EQ(f->DBEdtUFNotificacao->text(), "");
    EXPECT_EQ(f->focused(), f->EdtUFNotificacao);
    expectFormReleased();
}

TEST_F(MainGrid, EscClearsTheFieldAndGivesItTheFocus) {
    openUFGrid();
    f->SpdBtnConsultaUF->setEnabled(false);
    f->pressKey(ui::keys::Esc);
    EXPECT_EQ(f->EdtUFNotificacao->text(), "");
    EXPECT_EQ(f->DBEdtUFNotificacao->text(), "");
    EXPECT_TRUE(f->SpdBtnConsultaUF->isEnabled());
    EXPECT_EQ(f->focused(), f->EdtUFNotificacao);
    expectFormReleased();
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(MainGrid, ADoubleClickPicksAUnitWithItsCnes) {
    ASSERT_TRUE(f->setFocus(*f->EdtNomeUnidadeNotificacao));
    f->typeText("HOSPITAL REGIONAL%");
    f->pressKey(ui::keys::Enter);
    ASSERT_TRUE(mainGridOpen());
    ui::Grid& grid = f->FramSelecionaPrincipal->DBGrdSeleciona;
    ASSERT_TRUE(grid.selectRow(3));
    f->dblClick(grid);
    EXPECT_EQ(f->EdtNomeUnidadeNotificacao->text(), "HOSPITAL REGIONAL DO GAMA");
    EXPECT_EQ(f->DBEdtCodUnidadeNotificacao->text(), "10005");
    EXPECT_EQ(f->Editus->text(), "10005");
    EXPECT_EQ(f->EdtCodCnes->text(), "0010537");
    EXPECT_EQ(dm->ClntDtStNotificacao.text("co_unidade_notificacao"), "10005");
    EXPECT_EQ(f->focused(), f->DBEdtDataSintomas);
    expectFormReleased();
}

TEST_F(MainGrid, EscFromTheUnitsAlsoEmptiesTheCnesAndTheStoredCode) {
    f->DBEdtCodUnidadeNotificacao->setText("10001");
    f->EdtCodCnes->setText("0010456");
    ASSERT_TRUE(f->setFocus(*f->EdtNomeUnidadeNotificacao));
    f->typeText("%");
    f->pressKey(ui::keys::Enter);
    ASSERT_TRUE(mainGridOpen());
    f->pressKey(ui::keys::Esc);
    EXPECT_EQ(f->EdtCodCnes->text(), "");
    EXPECT_EQ(f->Editus->text(), "");
    EXPECT_EQ(f->DBEdtCodUnidadeNotificacao->text(), "");
    EXPECT_TRUE(dm->ClntDtStNotificacao.isNull("co_unidade_notificacao"));
    EXPECT_EQ(f->focused(), f->EdtNomeUnidadeNotificacao);
}

TEST_F(MainGrid, EscFromTheStreetsReenablesTheStreetLookup) {
    f->DBEdtNomeLogradouro->setText("AVENIDA%");
    f->DBEdtCodLogradouro->setText("1101");
    f->SpdBtnConsultaLogradouro->setEnabled(false);
    f->DBEdtUFResidencia->setText("53");
    f->DBEdtCodMunicipioResidencia->setText("530010");
    ASSERT_TRUE(f->setFocus(*f->DBEdtNomeLogradouro));
    f->pressKey(ui::keys::Enter);
    ASSERT_TRUE(mainGridOpen());
    f->pressKey(ui::keys::Esc);
    EXPECT_EQ(f->DBEdtNomeLogradouro->text(), "");
    EXPECT_EQ(f->DBEdtCodLogradouro->text(), "");
    EXPECT_TRUE(dm->ClntDtStNotificacao.isNull("co_logradouro_residencia"));
    EXPECT_TRUE(f->SpdBtnConsultaLogradouro->isEnabled());
    EXPECT_FALSE(f->FramSelecionaPrincipal->isVisible());
    EXPECT_EQ(f->focused(), f->DBEdtNomeLogradouro);
}

TEST_F(MainGrid, PickingAResidenceUFResolvesTheCountry) {
    ASSERT_TRUE(f->setFocus(*f->EdtUFResidencia));
    f->typeText("S%");
    f->pressKey(ui::keys::Enter);
    ASSERT_TRUE(mainGridOpen());
    f->pressKey(ui::keys::Enter);
    EXPECT_EQ(f->EdtUFResidencia->text(), "SC");
    EXPECT_EQ(f->DBEdtUFResidencia->text(), "42");
    EXPECT_EQ(f->DBEdtCodPais->text(), "1");
    EXPECT_EQ(f->EdtNomePais->text(), "BRASIL");
    EXPECT_EQ(f->focused(), f->EdtNomeMunicipioResidencia);
}

TEST_F(MainGrid, AnEmptyNeighbourhoodPickKeepsTheTypedNameFramedInRed) {
    f->DBEdtCodMunicipioResidencia->setText("530010");
    f->DBEdtNomeBairro->setText("VILA NOVA");
    f->DBEdtCodBairro->setText("1001");
    f->DBEdtUFResidencia->setText("53");
    ASSERT_TRUE(f->setFocus(*f->DBEdtNomeBairro));
    f->pressKey(ui::keys::Enter);
    ASSERT_TRUE(mainGridOpen());
    f->pressKey(ui::keys::Enter);
    EXPECT_EQ(f->DBEdtNomeBairro->text(), "VILA NOVA");
    EXPECT_EQ(f->DBEdtCodBairro->text(), "");
    EXPECT_TRUE(dm->ClntDtStNotificacao.isNull("co_bairro_residencia"));
    EXPECT_TRUE(f->ShapeBairro->isVisible());
    EXPECT_FALSE(f->ShapeLogradouro->isVisible());
    EXPECT_EQ(f->focused(), f->DBEdtNomeBairro);
}

TEST_F(MainGrid, AStreetPickWritesNameAndCodeIntoTheRecord) {
    f->DBEdtUFResidencia->setText("35");
    f->DBEdtCodMunicipioResidencia->setText("355030");
    ASSERT_TRUE(f->setFocus(*f->DBEdtNomeLogradouro));
    f->typeText("RUA%");
    f->pressKey(ui::keys::Enter);
    ASSERT_TRUE(mainGridOpen());
    f->pressKey(ui::keys::Enter);
    EXPECT_EQ(dm->ClntDtStNotificacao.text("no_logradouro_residencia"), "RUA AUGUSTA");
    EXPECT_EQ(dm->ClntDtStNotificacao.text("co_logradouro_residencia"), "2102");
    // Outside the installation's municipality every street is framed.
    EXPECT_TRUE(f->ShapeLogradouro->isVisible());
    EXPECT_EQ(f->focused(), f->EdtNumeroResidencia);
}

// 1,500 streets in São Paulo named RUA LONGA 0001 to 1500: far more than the grid fetches at
// first.
class LongStreetList : public MainGrid {
protected:
    void SetUp() override {
        MainGrid::SetUp();
        db.exec("insert into dblocalidade.tb_localidade (co_seq_localidade, no_localidade,"
                " co_categoria, co_uf_ibge, co_municipio_ibge, co_distrito_vkr,"
                " co_localidade_bairro) select (500000 + i)::text, 'RUA LONGA ' ||"
                " lpad(i::text, 4, '0'), 2, '35', '355030', '355030002', '2002'"
                " from generate_series(1, 1500) i");
    }

    void openStreets() {
        f->DBEdtUFResidencia->setText("35");
        f->DBEdtCodMunicipioResidencia->setText("355030");
        ASSERT_TRUE(f->setFocus(*f->DBEdtNomeLogradouro));
        f->typeText("RUA LONGA%");
        f->pressKey(ui::keys::Enter);
        ASSERT_TRUE(mainGridOpen());
    }

    ui::Grid& grid() { return f->FramSelecionaPrincipal->DBGrdSeleciona; }
};

TEST_F(LongStreetList, TheGridShowsTheFirstRowsAndFetchesTheRestAsItMoves) {
    openStreets();
    EXPECT_LT(grid().rowCount(), 1500);
    EXPECT_TRUE(grid().canFetchMore());
    EXPECT_EQ(grid().cellText(0, 1), "RUA LONGA 0001");

    const auto moved = statementsOf([&] { ASSERT_TRUE(grid().selectRow(1234)); });
    EXPECT_FALSE(moved.isEmpty());
    EXPECT_EQ(grid().cellText(1234, 1), "RUA LONGA 1235");
    f->pressKey(ui::keys::Enter);
    EXPECT_EQ(f->DBEdtNomeLogradouro->text(), "RUA LONGA 1235");
    EXPECT_EQ(f->DBEdtCodLogradouro->text(), "501235");
    EXPECT_EQ(dm->ClntDtStNotificacao.text("co_logradouro_residencia"), "501235");
    EXPECT_EQ(f->focused(), f->EdtNumeroResidencia);
    expectFormReleased();
}

TEST_F(LongStreetList, TheEndOfTheListIsItsLastRowForADoubleClickOrEsc) {
    openStreets();
    grid().fetchAll();
    EXPECT_EQ(grid().rowCount(), 1500);
    EXPECT_FALSE(grid().canFetchMore());
    ASSERT_TRUE(grid().selectRow(1499));
    f->dblClick(grid());
    EXPECT_EQ(f->DBEdtNomeLogradouro->text(), "RUA LONGA 1500");
    EXPECT_EQ(f->DBEdtCodLogradouro->text(), "501500");
    expectFormReleased();

    openStreets();
    ASSERT_TRUE(grid().selectRow(900));
    f->pressKey(ui::keys::Esc);
    EXPECT_EQ(f->DBEdtNomeLogradouro->text(), "");
    EXPECT_EQ(f->DBEdtCodLogradouro->text(), "");
    EXPECT_EQ(f->focused(), f->DBEdtNomeLogradouro);
    EXPECT_FALSE(f->FramSelecionaPrincipal->isVisible());
}

// The field's exit rule, run as the focus moves into the grid that Enter opened, finds the rows
// it would ask for on screen already.
TEST_F(MainGrid, EnterThatOpensTheGridSendsItsLookupOnce) {
    ASSERT_TRUE(f->setFocus(*f->EdtNomeUnidadeNotificacao));
    f->typeText("HOSPITAL REGIONAL%");
    const auto statements = statementsOf([&] { f->pressKey(ui::keys::Enter); });
    ASSERT_TRUE(mainGridOpen());
    qsizetype unitLookups = 0;
    for (const auto& statement : statements) {
        unitLookups += statement.sql.contains(QLatin1String("tb_estabelecimento_saude"));
    }
    EXPECT_EQ(unitLookups, 1);
    EXPECT_EQ(dm->ClntDtStSeleciona.rowCount(), 4);

    // Another search from the same field runs its own query.
    f->pressKey(ui::keys::Esc);
    f->typeText("HOSPITAL DE%");
    const auto again = statementsOf([&] { f->pressKey(ui::keys::Enter); });
    ASSERT_EQ(again.size(), 1);
    EXPECT_TRUE(again[0].params.contains(QString("HOSPITAL DE%")));
}

TEST_F(MainGrid, AGeographicFieldPickStoresTheCode) {
    residenceInBrasilia();
    f->DBEdtCodBairro->setText("1001");
    ASSERT_TRUE(f->setFocus(*f->EdtGeocampo1));
    f->typeText("%");
    f->pressKey(ui::keys::Enter);
    ASSERT_TRUE(mainGridOpen());
    EXPECT_EQ(selectionColumn(1),
              QStringList({"AV AVENIDA L2 SUL", "AV AVENIDA W3 SUL", "EX EIXO RODOVIARIO SUL"}));
    f->dblClick(f->FramSelecionaPrincipal->DBGrdSeleciona);
    EXPECT_EQ(f->EdtGeocampo1->text(), "AV AVENIDA L2 SUL");
    EXPECT_EQ(f->DBEdtGeocampo1->text(), "1102");
    EXPECT_EQ(dm->ClntDtStNotificacao.text("co_geo_campo_1"), "1102");
    EXPECT_EQ(f->focused(), f->EdtGeocampo2);
}

TEST_F(MainGrid, PickingTheMunicipalityOfNotificationChecksTheKey) {
    db.exec("insert into dbkorva.tb_notificacao (co_cid, nu_notificacao, dt_notificacao,"
            " co_municipio_notificacao, co_uf_notificacao) values ('A90', '0000123',"
            " '2009-03-05', '520840', '52')");
    f->DBEdtDataNotificacao->setText("05/03/2009");
    f->typeText("GO");
    f->pressKey(ui::keys::Tab);
    f->typeText("GOIAN%");
    f->pressKey(ui::keys::Enter);
    ASSERT_TRUE(mainGridOpen());
    EXPECT_TRUE(boxes.shown().isEmpty());

    boxes.queueAnswer(false);
    f->pressKey(ui::keys::Enter);
    EXPECT_EQ(shownTexts(),
              QStringList({"Confirmação: Notificação já cadastrada. Deseja carregá-la?"}));
}

} // namespace
