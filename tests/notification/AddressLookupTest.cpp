#include "PlaceTestSupport.h"

namespace {

using namespace notificationtest;

// The lookups of the address levels under the municipality, the country, the geographic fields
// and the place of infection (the UF, municipality and unit: LookupTest.cpp).
using Lookups = PlaceTest;

TEST_F(Lookups, DistrictsOfThisSystemOnly) {
    struct Case {
        QString nome, codigo;
        QString expectedNome, expectedCodigo;
        int rows;
    };
    const Case cases[] = {
        {"", "530010001", "PLANO PILOTO", "530010001", 1},
        {"GAMA", "", "GAMA", "530010002", 1},
        // The name wins over the code.
        {"GUARA", "530010001", "GUARA", "530010010", 1},
        // Another system's division of the municipality is never listed.
        {"REGIAO%", "", "REGIAO%", "", 0},
        // An inactive district is not offered to a new notification.
        {"VILA PLANALTO", "", "VILA PLANALTO", "", 0},
        {"LAGO%", "", "LAGO%", "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.nome + "/" + c.codigo).toStdString());
        record().CodigoMunicipio = "530010";
        record().NomeDistrito = c.nome;
        record().CodigoDistrito = c.codigo;
        f->SpdBtnConsultaDistritoClick(f->DBEdtDistrito);
        EXPECT_EQ(record().NomeDistrito, c.expectedNome);
        EXPECT_EQ(record().CodigoDistrito, c.expectedCodigo);
        EXPECT_EQ(dm->ClntDtStSeleciona.rowCount(), c.rows);
        EXPECT_EQ(mainGridOpen(), c.rows != 1);
        closeGrid();
    }

    // Without a district to look for, nothing runs.
    record().NomeDistrito.clear();
    record().CodigoDistrito.clear();
    EXPECT_TRUE(statementsOf([&] { f->SpdBtnConsultaDistritoClick(f->DBEdtDistrito); }).isEmpty());
}

TEST_F(Lookups, Neighbourhoods) {
    struct Case {
        QString distrito, nome, codigo;
        QString expectedNome, expectedCodigo;
        int rows;
    };
    const Case cases[] = {
        {"", "ASA SUL", "", "ASA SUL", "1001", 1},
        {"", "", "1004", "LAGO SUL", "1004", 1},
        {"530010003", "%", "", "%", "", 2},
        {"", "%", "", "%", "", 8},
        // Streets are no neighbourhoods.
        {"", "AVENIDA W3 SUL", "", "AVENIDA W3 SUL", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.distrito + "/" + c.nome + "/" + c.codigo).toStdString());
        record().CodigoUF = "53";
        record().CodigoMunicipio = "530010";
        record().CodigoDistrito = c.distrito;
        record().NomeBairro = c.nome;
        record().CodigoBairro = c.codigo;
        f->SpdBtnConsultaBairroClick(nullptr);
        EXPECT_EQ(record().NomeBairro, c.expectedNome);
        EXPECT_EQ(record().CodigoBairro, c.expectedCodigo);
        EXPECT_EQ(dm->ClntDtStSeleciona.rowCount(), c.rows);
        closeGrid();
    }
}

TEST_F(Lookups, ANeighbourhoodSearchByPercentListsAllAndDropsThePercent) {
    f->DBEdtNomeBairro->setText("%");
    record().CodigoUF = "53";
    record().CodigoMunicipio = "530010";
    record().CodigoDistrito.clear();
    record().NomeBairro = "%";
    record().CodigoBairro.clear();
    f->SpdBtnConsultaBairroClick(f->DBEdtNomeBairro);
    ASSERT_TRUE(mainGridOpen());
    EXPECT_EQ(selectionColumn(1).first(), "ASA NORTE");
    EXPECT_EQ(f->DBEdtNomeBairro->text(), "");
    EXPECT_EQ(f->FramSelecionaPrincipal->DBGrdSeleciona.columns()[1].title, "BAIRRO");
}

TEST_F(Lookups, StreetsComeFromTheRegisterWhenItIsKept) {
    struct Case {
        QString bairro, nome, codigo;
        QString expectedNome, expectedCodigo;
        int rows;
    };
    const Case cases[] = {
        {"", "AVENIDA W3%", "", "AVENIDA W3%", "", 2},
        {"1001", "AVENIDA W3%", "", "AVENIDA W3 SUL", "1101", 1},
        {"", "", "1108", "RUA DAS PAINEIRAS", "1108", 1},
        // Neighbourhoods are no streets.
        {"", "ASA SUL", "", "ASA SUL", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.bairro + "/" + c.nome + "/" + c.codigo).toStdString());
        record().CodigoUF = "53";
        record().CodigoMunicipio = "530010";
        record().CodigoDistrito.clear();
        record().CodigoBairro = c.bairro;
        record().NomeLogradouro = c.nome;
        record().CodigoLogradouro = c.codigo;
        f->SpdBtnConsultaLogradouroClick(f->DBEdtNomeLogradouro);
        EXPECT_EQ(record().NomeLogradouro, c.expectedNome);
        EXPECT_EQ(record().CodigoLogradouro, c.expectedCodigo);
        EXPECT_EQ(dm->ClntDtStSeleciona.rowCount(), c.rows);
        closeGrid();
    }

    record().CodigoUF = "35";
    record().CodigoMunicipio = "355030";
    record().CodigoBairro.clear();
    record().NomeLogradouro = "RUA JOANA D'ARC";
    f->SpdBtnConsultaLogradouroClick(f->DBEdtNomeLogradouro);
    EXPECT_EQ(record().CodigoLogradouro, "2105");

    // Without the register the street is free text: no lookup at all.
    context.UsaLocalidade = "0";
    record().NomeLogradouro = "RUA NOVA";
    record().CodigoLogradouro.clear();
    EXPECT_TRUE(
        statementsOf([&] { f->SpdBtnConsultaLogradouroClick(f->DBEdtNomeLogradouro); }).isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(Lookups, CountriesByNameOrCode) {
    const QString argentina =
        db.scalar("select co_seq_pais from dbgeral.tb_pais where no_pais = 'ARGENTINA'");
    ASSERT_FALSE(argentina.isEmpty());
    struct Case {
        QString nome, codigo;
        QString expectedNome, expectedCodigo;
    };
    const Case cases[] = {
        {"BRASIL", "", "BRASIL", "1"},
        {"", "1", "BRASIL", "1"},
        {"ARGENTINA", "1", "ARGENTINA", argentina},
        {"ARGENT%", "", "ARGENTINA", argentina},
        {"B%", "", "B%", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.nome + "/" + c.codigo).toStdString());
        record().NomePais = c.nome;
        record().CodigoPais = c.codigo;
        f->SpdBtnConsultaPaisClick(f->EdtNomePais);
        EXPECT_EQ(record().NomePais, c.expectedNome);
        EXPECT_EQ(record().CodigoPais, c.expectedCodigo);
        EXPECT_EQ(mainGridOpen(), c.expectedCodigo.isEmpty());
        closeGrid();
    }
}

TEST_F(Lookups, GeographicFieldsWithinTheStreetOrTheNeighbourhood) {
    f->DBEdtUFResidencia->setText("53");
    f->EdtNomeMunicipioResidencia->setText("BRASILIA");
    f->DBEdtCodMunicipioResidencia->setText("530010");

    f->DBEdtCodBairro->setText("1001");
    f->DBEdtCodLogradouro->setText("1101");
    f->EdtGeocampo1->setText("SQS%");
    f->SpdBtnGeocampo1Click(f->EdtGeocampo1);
    EXPECT_EQ(f->EdtGeocampo1->text(), "QD SQS 308");
    EXPECT_EQ(f->DBEdtGeocampo1->text(), "1201");
    EXPECT_EQ(dm->ClntDtStNotificacao.text("co_geo_campo_1"), "1201");

    // Without a street, within the neighbourhood.
    f->DBEdtCodBairro->setText("1003");
    f->DBEdtCodLogradouro->setText(QString());
    f->EdtGeocampo1->setText("SQS%");
    f->DBEdtGeocampo1->setText(QString());
    f->SpdBtnGeocampo1Click(f->EdtGeocampo1);
    EXPECT_EQ(f->EdtGeocampo1->text(), "QD SQSW 300");

    f->EdtGeocampo1->setText("QD SQS 308");
    f->DBEdtGeocampo1->setText("1201");
    f->SpdBtnGeocampo2Click(f->EdtGeocampo2);
    ASSERT_TRUE(mainGridOpen());
    EXPECT_EQ(selectionColumn(1), QStringList({"BL A", "BL B"}));
    const ui::Grid& grid = f->FramSelecionaPrincipal->DBGrdSeleciona;
    EXPECT_EQ(grid.columns()[1].title, "GEOCAMPO2");
    EXPECT_EQ(grid.columns()[1].field, "localidade");
    EXPECT_EQ(f->FramSelecionaPrincipal->geometry().top(),
              f->EdtGeocampo2->geometry().top() + f->EdtGeocampo1->geometry().height());

    closeGrid();
    f->EdtGeocampo2->setText("B");
    f->SpdBtnGeocampo2Click(f->EdtGeocampo2);
    EXPECT_EQ(f->EdtGeocampo2->text(), "BL B");
    EXPECT_EQ(f->DBEdtGeocampo2->text(), "1302");
}

TEST_F(Lookups, GeographicFieldsNeedTheLevelsAbove) {
    f->DBEdtUFResidencia->setText("53");
    f->EdtGeocampo1->setText("SQS 308");
    f->SpdBtnGeocampo1Click(f->EdtGeocampo1);
    EXPECT_EQ(shownTexts(), QStringList({"Informação: Selecione o Município de Residência!"}));
    EXPECT_EQ(f->EdtGeocampo1->text(), "");
    EXPECT_EQ(f->focused(), f->EdtNomeMunicipioResidencia);

    // Leaving the empty municipality name sends the focus to its code first.
    f->setFocus(*f->EdtReferencia);
    ASSERT_TRUE(f->setFocus(*f->EdtReferencia));
    boxes.clearShown();
    f->EdtGeocampo2->setText("A");
    f->SpdBtnGeocampo2Click(f->EdtGeocampo2);
    EXPECT_EQ(shownTexts(), QStringList({"Informação: Selecione o Geocampo1!"}));
    EXPECT_EQ(f->EdtGeocampo2->text(), "");
    EXPECT_EQ(f->focused(), f->EdtGeocampo1);

    // Without the register there are no geographic fields to look up.
    boxes.clearShown();
    context.UsaLocalidade = "0";
    EXPECT_TRUE(statementsOf([&] {
                    f->SpdBtnGeocampo1Click(f->EdtGeocampo1);
                    f->SpdBtnGeocampo2Click(f->EdtGeocampo2);
                }).isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(Lookups, PlaceOfInfectionLookupsUseTheInvestigationGrid) {
    record().SiglaUF = "%";
    f->SpdBtnConsultaUFInvestigacaoClick(nullptr);
    EXPECT_TRUE(f->FramSelInvestiga->isVisible());
    EXPECT_EQ(f->focused(), &f->FramSelInvestiga->DBGrdSeleciona);
    EXPECT_EQ(f->FramSelInvestiga->geometry().top(), 250);
    EXPECT_FALSE(f->FramSelecionaPrincipal->isVisible());

    // The UF of infection never touches the residence country.
    closeGrid();
    record().SiglaUF = "RJ";
    f->SpdBtnConsultaUFInvestigacaoClick(f->EdtUFResidencia);
    EXPECT_EQ(record().CodigoUF, "33");
    EXPECT_EQ(f->DBEdtCodPais->text(), "");

    // One municipality found: the investigation grid's exit releases the form.
    f->PageControl1->setEnabled(false);
    record().NomeMunicipio = "NITEROI";
    f->SpdBtnConsultaMunicipioInvestigacaoClick(nullptr);
    EXPECT_EQ(record().CodigoMunicipio, "330330");
    EXPECT_TRUE(f->PageControl1->isEnabled());

    record().NomeDistrito = "%";
    record().CodigoMunicipio = "530010";
    f->SpdBtnConsultaDistritoInvestigacaoClick(nullptr);
    EXPECT_TRUE(f->FramSelInvestiga->isVisible());
    closeGrid();
    record().CodigoUF = "53";
    record().NomeBairro = "ASA NORTE";
    f->SpdBtnConsultaBairroInvestigacaoClick(nullptr);
    EXPECT_EQ(record().CodigoBairro, "1002");
    record().NomePais = "URUGUAI";
    f->SpdBtnConsultaPaisInvestigacaoClick(nullptr);
    EXPECT_FALSE(record().CodigoPais.isEmpty());
    EXPECT_EQ(record().NomePais, "URUGUAI");
}

} // namespace
