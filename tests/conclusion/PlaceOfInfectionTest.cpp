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
    ASSERT_EQ(FormProbe::MunicipioConfigurado(f), "530010");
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

} // namespace

} // namespace conclusiontest
