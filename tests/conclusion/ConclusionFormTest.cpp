#include "ConclusionTestSupport.h"

namespace conclusiontest {

namespace {

class ConclusionForm : public ConclusionTest {};

TEST_F(ConclusionForm, TheWindowGoesToTheLaunchPlaceAsFarAsItsNumbersGo) {
    struct Case {
        const char* place;
        int top;
        int left;
    };
    // 117 and 0 are where the window stands before the launch values move it.
    const Case cases[] = {
        {"+120-80", 120, 80},
        {"+x-80", 117, 0},
        {"+130-y", 130, 0},
    };
    for (const Case& c : cases) {
        TFrmConclusao& f = launchConclusion({QStringLiteral("X*APPEND%1#A90&&&@1").arg(c.place)});
        EXPECT_EQ(f.geometry().top(), c.top) << c.place;
        EXPECT_EQ(f.geometry().left(), c.left) << c.place;
        EXPECT_TRUE(f.caption().startsWith("Notificação/Conclusão - Dengue (A90)"))
            << f.caption().toStdString();
    }
}

TEST_F(ConclusionForm, TheTimerTakesSaveBackWithinOneTickOfWhatEnablesIt) {
    TFrmConclusao& f = launchConclusion({"X*APPEND+0-0#J07&&&@1"});
    EXPECT_TRUE(f.BtBtnSalvar->isEnabled());
    f.advanceTime(100);
    EXPECT_FALSE(f.BtBtnSalvar->isEnabled());
    // The lock rule enables the buttons again.
    f.FormDblClick();
    EXPECT_TRUE(f.BtBtnSalvar->isEnabled());
    f.advanceTime(100);
    EXPECT_FALSE(f.BtBtnSalvar->isEnabled());

    TFrmConclusao& dengue = launchConclusion({notificationtest::appendA90});
    dengue.advanceTime(1000);
    EXPECT_TRUE(dengue.BtBtnSalvar->isEnabled());
}

TEST_F(ConclusionForm, TheNeighbourhoodOfInfectionIsMarkedAsTheMunicipalitiesSay) {
    struct Case {
        const char* municipio;
        const char* bairro;
        const char* codigoBairro;
        bool framed;
        bool captioned;
    };
    // The installation's municipality is 530010.
    const Case cases[] = {
        {"355030", "", "", true, false},       {"", "", "", false, true},
        {"530010", "ASA SUL", "", true, true}, {"530010", "ASA SUL", "1001", false, true},
        {"530010", " ", "", false, true},      {"530010", "", "", false, true},
    };
    TFrmConclusao& f = launchConclusion({notificationtest::appendA90});
    ASSERT_EQ(FormProbe::MunicipioInstalacao(f), "530010");
    for (const Case& c : cases) {
        f.DBdtCodMunicipioInfeccao->setText(c.municipio);
        f.DBdtNomeBairroInfeccao->setText(c.bairro);
        f.DBdtCodBairroInfeccao->setText(c.codigoBairro);
        f.Marca_Bairro_Infeccao();
        EXPECT_EQ(f.ShpBairroInfeccao->isVisible(), c.framed) << c.municipio << " " << c.bairro;
        EXPECT_EQ(f.LblBairroInfeccao->isVisible(), c.captioned) << c.municipio << " " << c.bairro;
    }
}

TEST_F(ConclusionForm, EveryVisibleFieldOfThePageRecordsItsEntry) {
    TFrmConclusao& f = launchConclusion({notificationtest::appendA90});
    f.typeText("123");
    ASSERT_TRUE(f.PageControl1->setActivePage(*f.TabSheet2));
    f.DBdtNomeDistritoInfeccao->setText("GAMA");
    ASSERT_TRUE(f.setFocus(*f.DBdtNomeDistritoInfeccao));
    EXPECT_EQ(FormProbe::ValorEntrada(f), "GAMA");
    EXPECT_EQ(FormProbe::lookupOrigin(f), notification::LookupOrigin::DistritoInfeccao);
    ASSERT_TRUE(f.setFocus(*f.DBMemo1));
    EXPECT_EQ(FormProbe::ValorEntrada(f), "");
    EXPECT_EQ(FormProbe::lookupOrigin(f), notification::LookupOrigin::None);
}

TEST_F(ConclusionForm, OpeningTheInvestigationShowsItsPageWithTheNamesToBeTyped) {
    TFrmConclusao& f = launchConclusion({notificationtest::appendA90});
    f.typeText("123");
    f.EdtNomeUFInfeccao->setText("RJ");
    f.EdtNomeMunicipioInfeccao->setText("RIO DE JANEIRO");
    f.LblFluxoRetorno->setText("Município");
    f.Abre_Investigacao();
    EXPECT_TRUE(f.TabSheet2->isTabVisible());
    EXPECT_EQ(f.PageControl1->activePage(), f.TabSheet2);
    EXPECT_EQ(f.EdtNomeUFInfeccao->text(), "");
    EXPECT_EQ(f.EdtNomeMunicipioInfeccao->text(), "");
    EXPECT_EQ(f.LblFluxoRetorno->text(), "");
}

// The cases the page's keyboard cannot reach: a date box left while another box the rule reads
// is empty.
TEST_F(ConclusionForm, DateRulesWithAnEmptyReferenceDate) {
    TFrmConclusao& f = launchConclusion({notificationtest::appendA90});
    f.typeText("123");
    ASSERT_TRUE(f.PageControl1->setActivePage(*f.TabSheet2));
    f.DBEdtNumeroNotificacao->setText("");
    f.DBdtDataInvestigacaoExit(f.DBdtDataInvestigacao);
    EXPECT_TRUE(shownTexts().isEmpty()) << "no number, no question of the investigation date";

    f.DBdtDataEncerramento->setText("05/03/2009");
    f.DBdtDataInvestigacaoExit(f.DBdtDataEncerramento);
    EXPECT_EQ(shownTexts(), QStringList({"Atenção: Data de Encerramento deve ser maior ou igual à "
                                         "Data de Investigação ()."}));
    EXPECT_EQ(f.PageControl1->activePage(), f.TabSheet2);
}

} // namespace

} // namespace conclusiontest
