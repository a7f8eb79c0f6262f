#include "ConclusionTestSupport.h"
#include "ui/Keys.h"

namespace conclusiontest {

namespace {

class PlaceOfInfection : public ConclusionTest {};

TEST_F(PlaceOfInfection, TheFrameAsksForANeighbourhoodCodeWhereTheRegisterIsTheInstallations) {
    struct Case {
        const char* municipio;
        const char* municipioNotificacao;
        const char* codigoBairro;
        bool framed;
    };
    // The installation's municipality is 530010.
    const Case cases[] = {
        {"355030", "530010", "2001", true},  {"", "530010", "", true},
        {"530010", "355030", "1001", false}, {"530010", "355030", "", true},
        {"530010", "530010", "", false},
    };
    TFrmConclusao& f = launchConclusion({notificationtest::appendA90});
    ASSERT_EQ(FormProbe::MunicipioInstalacao(f), "530010");
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                         .arg(c.municipio, c.municipioNotificacao, c.codigoBairro)
                         .toStdString());
        f.DBdtCodMunicipioInfeccao->setText(c.municipio);
        f.DBEdtCodMunicipioNotificacao->setText(c.municipioNotificacao);
        f.DBdtCodBairroInfeccao->setText(c.codigoBairro);
        f.ShapeBairro_Logradouro();
        EXPECT_EQ(f.ShpBairroInfeccao->isVisible(), c.framed);
        EXPECT_EQ(f.LblBairroInfeccao->isVisible(), !c.framed);
    }
}

// In ordinary entry the form's Enter handling moves on first; the name boxes' own handlers still
// look their level up at once when a key reaches them.
TEST_F(PlaceOfInfection, EnterInANameBoxLooksItsLevelUpAtOnce) {
    TFrmConclusao& f = launchConclusion({notificationtest::appendA90});
    QChar enter = ui::keys::Enter;
    f.EdtNomeUFInfeccao->setText("RJ");
    f.EdtNomeUFInfeccaoKeyPress(enter);
    EXPECT_EQ(f.DBdtCodUFInfeccao->text(), "33");
    f.EdtNomePaisInfeccao->setText("BRASIL");
    f.EdtNomePaisInfeccaoKeyPress(enter);
    EXPECT_EQ(f.DBdtCodPaisInfeccao->text(), "1");
    f.EdtNomeMunicipioInfeccao->setText("RIO DE JANEIRO");
    f.EdtNomeMunicipioInfeccaoKeyPress(f.EdtNomeMunicipioInfeccao, enter);
    EXPECT_EQ(f.DBdtCodMunicipioInfeccao->text(), "330455");
    f.DBdtNomeDistritoInfeccao->setText("BOTAFOGO");
    f.DBdtNomeDistritoInfeccaoKeyPress(enter);
    EXPECT_EQ(f.DBdtCodDistritoInfeccao->text(), "330455002");
    f.DBdtNomeBairroInfeccao->setText("BOTAFOGO");
    f.DBdtNomeBairroInfeccaoKeyPress(enter);
    EXPECT_EQ(f.DBdtCodBairroInfeccao->text(), "3002");
    EXPECT_FALSE(f.FramSelInvestiga->isVisible());

    // Another key, or an empty box, looks nothing up.
    QChar letter = QLatin1Char('A');
    f.DBdtNomeBairroInfeccao->setText("COPACABANA");
    f.DBdtNomeBairroInfeccaoKeyPress(letter);
    EXPECT_EQ(f.DBdtCodBairroInfeccao->text(), "3002");
    f.DBdtNomeBairroInfeccao->setText("");
    f.DBdtNomeBairroInfeccaoKeyPress(enter);
    EXPECT_EQ(f.DBdtCodBairroInfeccao->text(), "3002");
    EXPECT_FALSE(f.FramSelInvestiga->isVisible());
}

// The lookups of the place of infection list their rows in the investigation grid.
TEST_F(PlaceOfInfection, ItsLookupsUseTheInvestigationGrid) {
    TFrmConclusao& f = launchConclusion({notificationtest::appendA90});
    f.typeText("123");
    ASSERT_TRUE(f.PageControl1->setActivePage(*f.TabSheet2));
    const auto type = [&](ui::Edit& box, const QString& text) {
        ASSERT_TRUE(f.setFocus(box));
        box.selectAll();
        f.typeText(text);
        f.pressKey(ui::keys::Tab);
    };
    type(*f.EdtNomeUFInfeccao, "%");
    EXPECT_TRUE(f.FramSelInvestiga->isVisible());
    EXPECT_EQ(f.focused(), &f.FramSelInvestiga->DBGrdSeleciona);
    EXPECT_EQ(f.FramSelInvestiga->geometry().top(), 250);
    EXPECT_FALSE(f.FramSelecionaPrincipal->isVisible());

    // The UF of infection never touches the residence country.
    f.pressKey(ui::keys::Esc);
    type(*f.EdtNomeUFInfeccao, "RJ");
    EXPECT_EQ(f.DBdtCodUFInfeccao->text(), "33");
    EXPECT_EQ(f.DBEdtCodPais->text(), "");

    // One municipality found: the investigation grid's exit releases the form.
    type(*f.EdtNomeUFInfeccao, "DF");
    f.BtBtnSair->setEnabled(false);
    type(*f.EdtNomeMunicipioInfeccao, "BRASILIA");
    EXPECT_EQ(f.DBdtCodMunicipioInfeccao->text(), "530010");
    EXPECT_TRUE(f.BtBtnSair->isEnabled());

    type(*f.DBdtNomeDistritoInfeccao, "%");
    EXPECT_TRUE(f.FramSelInvestiga->isVisible());
    f.pressKey(ui::keys::Esc);
    type(*f.DBdtNomeBairroInfeccao, "ASA NORTE");
    EXPECT_EQ(f.DBdtCodBairroInfeccao->text(), "1002");

    // The country box is closed once a federal unit is found; its Enter still looks it up.
    f.EdtNomePaisInfeccao->setText("URUGUAI");
    QChar enter = ui::keys::Enter;
    f.EdtNomePaisInfeccaoKeyPress(enter);
    EXPECT_FALSE(f.DBdtCodPaisInfeccao->text().isEmpty());
    EXPECT_EQ(f.EdtNomePaisInfeccao->text(), "URUGUAI");
}

} // namespace

} // namespace conclusiontest
