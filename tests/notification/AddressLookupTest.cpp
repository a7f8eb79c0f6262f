#include "PlaceTestSupport.h"

namespace {

using namespace notificationtest;
using notification::Matches;
using notification::PlaceKind;
using notification::Scope;

// The lookups of the address levels under the municipality, the country and the geographic
// fields (the UF, municipality and unit: LookupTest.cpp).
using Lookups = PlaceTest;

// Brasília, within the federal unit when it is given.
Scope inBrasilia(bool withUF) {
    Scope scope;
    if (withUF) {
        scope.uf = QStringLiteral("53");
    }
    scope.municipio = QStringLiteral("530010");
    return scope;
}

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
        {"REGIAO%", "", "", "", 0},
        // An inactive district is not offered to a new notification.
        {"VILA PLANALTO", "", "", "", 0},
        {"LAGO%", "", "", "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.nome + "/" + c.codigo).toStdString());
        expectFound(find(PlaceKind::Distrito, {c.nome, c.codigo, {}}, inBrasilia(false)),
                    c.expectedNome, c.expectedCodigo, c.rows);
        EXPECT_EQ(dm->ClntDtStSeleciona.rowCount(), c.rows);
    }

    // Without a district to look for, nothing runs.
    Matches found;
    EXPECT_TRUE(
        statementsOf([&] { found = find(PlaceKind::Distrito, {}, inBrasilia(false)); }).isEmpty());
    EXPECT_FALSE(found.searched);
    EXPECT_TRUE(found.refusal.isEmpty());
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
        {"530010003", "%", "", "", "", 2},
        {"", "%", "", "", "", 8},
        // Streets are no neighbourhoods.
        {"", "AVENIDA W3 SUL", "", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.distrito + "/" + c.nome + "/" + c.codigo).toStdString());
        Scope scope = inBrasilia(true);
        if (!c.distrito.isEmpty()) {
            scope.distrito = c.distrito;
        }
        expectFound(find(PlaceKind::Bairro, {c.nome, c.codigo, {}}, scope), c.expectedNome,
                    c.expectedCodigo, c.rows);
    }
}

TEST_F(Lookups, ANeighbourhoodSearchByPercentListsAllAndDropsThePercent) {
    residenceInBrasilia();
    ASSERT_TRUE(f->setFocus(*f->DBEdtNomeBairro));
    f->typeText("%");
    f->pressKey(ui::keys::Tab);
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
        {"", "AVENIDA W3%", "", "", "", 2},
        {"1001", "AVENIDA W3%", "", "AVENIDA W3 SUL", "1101", 1},
        {"", "", "1108", "RUA DAS PAINEIRAS", "1108", 1},
        // Neighbourhoods are no streets.
        {"", "ASA SUL", "", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.bairro + "/" + c.nome + "/" + c.codigo).toStdString());
        Scope scope = inBrasilia(true);
        if (!c.bairro.isEmpty()) {
            scope.locality = c.bairro;
        }
        expectFound(find(PlaceKind::Logradouro, {c.nome, c.codigo, {}}, scope), c.expectedNome,
                    c.expectedCodigo, c.rows);
    }

    Scope saoPaulo;
    saoPaulo.uf = QStringLiteral("35");
    saoPaulo.municipio = QStringLiteral("355030");
    EXPECT_EQ(find(PlaceKind::Logradouro, {"RUA JOANA D'ARC", {}, {}}, saoPaulo).place.code,
              "2105");

    // Without the register the street is free text: no lookup at all.
    context.UsaLocalidade = "0";
    Matches found;
    EXPECT_TRUE(statementsOf([&] {
                    found = find(PlaceKind::Logradouro, {"RUA NOVA", {}, {}}, inBrasilia(true));
                }).isEmpty());
    EXPECT_FALSE(found.searched);
    EXPECT_TRUE(found.refusal.isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(Lookups, CountriesByNameOrCode) {
    const QString argentina =
        db.scalar("select co_seq_pais from dbgeral.tb_pais where no_pais = 'ARGENTINA'");
    ASSERT_FALSE(argentina.isEmpty());
    struct Case {
        QString nome, codigo;
        QString expectedNome, expectedCodigo; // empty code: no single match
    };
    const Case cases[] = {
        {"BRASIL", "", "BRASIL", "1"},
        {"", "1", "BRASIL", "1"},
        {"ARGENTINA", "1", "ARGENTINA", argentina},
        {"ARGENT%", "", "ARGENTINA", argentina},
        {"B%", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.nome + "/" + c.codigo).toStdString());
        const Matches found = find(PlaceKind::Pais, {c.nome, c.codigo, {}});
        EXPECT_EQ(found.one(), !c.expectedCodigo.isEmpty());
        EXPECT_EQ(found.place.name, c.expectedNome);
        EXPECT_EQ(found.place.code, c.expectedCodigo);
    }

    // Typed in the field: several open the grid, with the country's columns.
    enterIn(*f->EdtNomePais, "B%");
    ASSERT_TRUE(mainGridOpen());
    EXPECT_EQ(f->FramSelecionaPrincipal->DBGrdSeleciona.columns()[1].title, "PAÍS");
}

TEST_F(Lookups, GeographicFieldsWithinTheStreetOrTheNeighbourhood) {
    residenceInBrasilia();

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

} // namespace
