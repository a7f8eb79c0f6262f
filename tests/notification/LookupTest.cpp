#include "PlaceTestSupport.h"

#include <algorithm>

namespace {

using namespace notificationtest;
using notification::Matches;
using notification::PlaceKind;
using notification::Scope;

// The lookups of the UF, the municipality and the health unit, and lookups while a record loads
// (the levels below: AddressLookupTest.cpp; the place of infection: PlaceOfInfectionTest.cpp).
using Lookups = PlaceTest;

Scope within(const char* uf, const char* municipio = nullptr) {
    Scope scope;
    if (uf != nullptr) {
        scope.uf = QString::fromLatin1(uf);
    }
    if (municipio != nullptr) {
        scope.municipio = QString::fromLatin1(municipio);
    }
    return scope;
}

TEST_F(Lookups, UFByAcronymOrCodeFindsTheUniqueMatch) {
    struct Case {
        QString sigla, codigo;
        QString expectedSigla, expectedCodigo; // empty code: no single match
    };
    const Case cases[] = {
        {"SP", "", "SP", "35"},
        {"", "33", "RJ", "33"},
        {"S_", "", "", ""}, // SC, SE, SP: the grid offers them
        {"XX", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.sigla + "/" + c.codigo).toStdString());
        const Matches found = find(PlaceKind::UF, {c.sigla, c.codigo, {}});
        EXPECT_EQ(found.one(), !c.expectedCodigo.isEmpty());
        EXPECT_EQ(found.place.name, c.expectedSigla);
        EXPECT_EQ(found.place.code, c.expectedCodigo);
    }

    // Typed in the field: one match fills the UF without a grid; otherwise the grid opens and
    // the typed acronym stays.
    enterIn(*f->EdtUFNotificacao, "SP");
    EXPECT_EQ(f->DBEdtUFNotificacao->text(), "35");
    EXPECT_FALSE(mainGridOpen());
    for (const char* sigla : {"S_", "XX"}) {
        SCOPED_TRACE(sigla);
        closeGrid();
        enterIn(*f->EdtUFNotificacao, sigla);
        EXPECT_EQ(f->EdtUFNotificacao->text(), sigla);
        EXPECT_TRUE(mainGridOpen());
    }
}

TEST_F(Lookups, UFGridListsTheCandidatesByAcronym) {
    enterIn(*f->EdtUFNotificacao, "S%");

    ASSERT_TRUE(mainGridOpen());
    EXPECT_EQ(selectionColumn(1), QStringList({"SC", "SE", "SP"}));
    const ui::Grid& grid = f->FramSelecionaPrincipal->DBGrdSeleciona;
    EXPECT_EQ(grid.columns()[0].title, "CÓDIGO IBGE");
    EXPECT_EQ(grid.columns()[0].field, "co_uf_ibge");
    EXPECT_EQ(grid.columns()[1].title, "UF");
    EXPECT_EQ(grid.columns()[1].field, "sg_uf");
    EXPECT_EQ(f->FramSelecionaPrincipal->geometry().topLeft(), QPoint(100, 250));
    EXPECT_FALSE(f->ScrollBox1->isEnabled());
    EXPECT_FALSE(f->BtBtnSair->isEnabled());

    // A blank acronym without a code lists every federal unit.
    EXPECT_EQ(find(PlaceKind::UF, {" ", {}, {}}).rows, 27);
}

TEST_F(Lookups, UFOfResidenceMakesTheResidenceBrazilian) {
    enterIn(*f->EdtUFResidencia, "RJ");
    EXPECT_EQ(f->DBEdtUFResidencia->text(), "33");
    EXPECT_EQ(f->DBEdtCodPais->text(), "1");
    EXPECT_EQ(f->EdtNomePais->text(), "BRASIL");
    EXPECT_EQ(dm->ClntDtStNotificacao.text("co_pais_residencia"), "1");

    ASSERT_TRUE(f->setFocus(*f->EdtUFNotificacao));
    f->DBEdtCodPais->setText(QString());
    f->EdtNomePais->setText(QString());
    f->typeText("SP");
    f->pressKey(ui::keys::Enter);
    EXPECT_EQ(f->DBEdtUFNotificacao->text(), "35");
    EXPECT_EQ(f->DBEdtCodPais->text(), "");
}

TEST_F(Lookups, MunicipalityByNameOrCodeWithinTheUF) {
    struct Case {
        const char* uf;
        QString nome, codigo;
        QString expectedNome, expectedCodigo; // empty code: no single match
    };
    const Case cases[] = {
        {"35", "SAO PAULO", "", "SAO PAULO", "355030"},
        {"35", "", "355030", "SAO PAULO", "355030"},
        {"35", "", "35503%", "SAO PAULO", "355030"},
        // The name wins over the code.
        {"53", "BRASILIA", "355030", "BRASILIA", "530010"},
        // A quote is searched as typed.
        {"11", "ALTA FLORESTA D'OESTE", "", "ALTA FLORESTA D'OESTE", "110001"},
        // Another UF's municipality is not found.
        {"53", "SAO PAULO", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.nome + "/" + c.codigo).toStdString());
        const Matches found = find(PlaceKind::Municipio, {c.nome, c.codigo, {}}, within(c.uf));
        EXPECT_TRUE(found.refusal.isEmpty());
        EXPECT_EQ(found.one(), !c.expectedCodigo.isEmpty());
        EXPECT_EQ(found.place.name, c.expectedNome);
        EXPECT_EQ(found.place.code, c.expectedCodigo);
    }
}

TEST_F(Lookups, MunicipalityGridIsOrderedByNameOrByCode) {
    f->typeText("RO");
    f->pressKey(ui::keys::Tab);
    ASSERT_EQ(f->focused(), f->EdtNomeMunicipioNotificacao);
    f->typeText("%D'OESTE");
    f->pressKey(ui::keys::Enter);
    ASSERT_TRUE(mainGridOpen());
    EXPECT_EQ(selectionColumn(1),
              QStringList({"ALTA FLORESTA D'OESTE", "ALVORADA D'OESTE", "ESPIGAO D'OESTE",
                           "MACHADINHO D'OESTE", "NOVA BRASILANDIA D'OESTE", "SANTA LUZIA D'OESTE",
                           "SAO FELIPE D'OESTE"}));
    const ui::Grid& grid = f->FramSelecionaPrincipal->DBGrdSeleciona;
    EXPECT_EQ(grid.columns()[0].title, "CÓDIGO IBGE");
    EXPECT_EQ(grid.columns()[1].title, "MUNICIPIO");
    EXPECT_EQ(grid.columns()[1].field, "NO_MUNICIPIO");

    // Esc empties the name; a code typed alone is searched and listed in code order.
    f->pressKey(ui::keys::Esc);
    enterIn(*f->DBEdtCodMunicipioNotificacao, "1100%");
    ASSERT_TRUE(mainGridOpen());
    const QStringList codigos = selectionColumn(0);
    EXPECT_GT(codigos.size(), 3);
    EXPECT_TRUE(std::is_sorted(codigos.begin(), codigos.end()));
}

TEST_F(Lookups, MunicipalityOfNotificationWritesItsCodeAndChecksTheKey) {
    store();
    f->DBEdtDataNotificacao->setText("05/03/2009");
    f->DBEdtCodMunicipioNotificacao->setText(QString());
    ASSERT_TRUE(f->setFocus(*f->EdtNomeMunicipioNotificacao));
    f->typeText("BRASILIA");
    boxes.queueAnswer(false);
    f->pressKey(ui::keys::Enter);
    EXPECT_EQ(shownTexts(),
              QStringList({"Confirmação: Notificação já cadastrada. Deseja carregá-la?"}));
}

TEST_F(Lookups, MissingUpperLevelsAreRefusedWithoutAQuery) {
    struct Case {
        PlaceKind kind;
        const char* what;
        QString message;
    };
    const Case cases[] = {
        {PlaceKind::Municipio, "municipality", "Favor selecionar a UF!"},
        {PlaceKind::Unidade, "unit", "Favor selecionar o Município!"},
        {PlaceKind::Distrito, "district", "Favor selecionar o Município!"},
        {PlaceKind::Bairro, "neighbourhood", "Favor selecionar o Município!"},
        {PlaceKind::Logradouro, "street", "Favor selecionar o Município!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Scope& scope : {Scope{}, within("", "")}) {
            Matches found;
            EXPECT_TRUE(statementsOf([&] {
                            found = find(c.kind, {"GAMA", {}, {}}, scope);
                        }).isEmpty());
            EXPECT_EQ(found.refusal, c.message);
            EXPECT_FALSE(found.one());
        }
    }

    // The form tells it and opens no grid.
    f->DBEdtUFResidencia->setText(QString());
    enterIn(*f->EdtNomeMunicipioResidencia, "BRASILIA");
    EXPECT_EQ(shownTexts(), QStringList({"Atenção: Favor selecionar a UF!"}));
    EXPECT_FALSE(f->FramSelecionaPrincipal->isVisible());
}

TEST_F(Lookups, TypedValuesReachTheServerAsParametersOnly) {
    const auto statements = statementsOf([&] {
        find(PlaceKind::Municipio, {"ALTA FLORESTA D'OESTE", {}, {}}, within("11"));
    });
    ASSERT_EQ(statements.size(), 1);
    EXPECT_EQ(statements[0].sql, "select co_municipio_ibge, no_municipio, co_uf_ibge from "
                                 "dbgeral.tb_municipio where 1=1\n"
                                 "and co_uf_ibge = $1\n"
                                 "and no_municipio like $2\n"
                                 "order by no_municipio\n"
                                 "limit $3 offset $4");
    EXPECT_EQ(statements[0].params,
              QList<data::Value>(
                  {QString("11"), QString("ALTA FLORESTA D'OESTE"), QString("100"), QString("0")}));
}

TEST_F(Lookups, HealthUnitSearchOrder) {
    struct Case {
        QString nome, codigo, cnes;
        QString expectedNome, expectedCodigo, expectedCnes; // empty code: no single match
    };
    const Case cases[] = {
        {"HOSPITAL DE BASE DO DISTRITO FEDERAL", "", "", "HOSPITAL DE BASE DO DISTRITO FEDERAL",
         "10001", "0010456"},
        {"CLINICA SANT'ANA", "", "", "CLINICA SANT'ANA", "10011", "0010618"},
        {"HOSPITAL REGIONAL DO GAM_", "", "", "HOSPITAL REGIONAL DO GAMA", "10005", "0010537"},
        // The code wins over a name without "%", and over the CNES.
        {"CLINICA SANT'ANA", "10001", "0010537", "HOSPITAL DE BASE DO DISTRITO FEDERAL", "10001",
         "0010456"},
        // A name with "%" wins over the code.
        {"%MATERNO%", "10001", "", "HOSPITAL MATERNO INFANTIL DE BRASILIA", "10006", "0010596"},
        {"", "", "0010502", "HOSPITAL REGIONAL DE TAGUATINGA", "10003", "0010502"},
        // Inactive units are not offered to a new notification.
        {"", "10012", "", "", "", ""},
        // Another municipality's unit is not found.
        {"", "20001", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.nome + "/" + c.codigo + "/" + c.cnes).toStdString());
        const Matches found =
            find(PlaceKind::Unidade, {c.nome, c.codigo, c.cnes}, within(nullptr, "530010"));
        EXPECT_EQ(found.one(), !c.expectedCodigo.isEmpty());
        EXPECT_EQ(found.place.name, c.expectedNome);
        EXPECT_EQ(found.place.code, c.expectedCodigo);
        EXPECT_EQ(found.place.cnes, c.expectedCnes);
    }
}

TEST_F(Lookups, HealthUnitGridOffersTheActiveUnitsByName) {
    enterIn(*f->EdtNomeUnidadeNotificacao, "%SAUDE%");
    ASSERT_TRUE(mainGridOpen());
    EXPECT_EQ(selectionColumn(1),
              QStringList({"LABORATORIO CENTRAL DE SAUDE PUBLICA DO DISTRITO "
                           "FEDERAL",
                           "UNIDADE BASICA DE SAUDE 1 ASA SUL", "UNIDADE BASICA DE SAUDE 1 GUARA",
                           "UNIDADE BASICA DE SAUDE 2 ASA NORTE"}));
    const ui::Grid& grid = f->FramSelecionaPrincipal->DBGrdSeleciona;
    EXPECT_EQ(grid.columns()[0].title, "CNES");
    EXPECT_EQ(grid.columns()[0].field, "co_cnes");
    EXPECT_EQ(grid.columns()[1].title, "UNIDADE");
    EXPECT_EQ(grid.columns()[1].field, "ds_estabelecimento");
}

// The text before the first wildcard bounds the name from below: the same rows, found from
// the first possible match on.
TEST_F(Lookups, ANameSearchIsBoundedByTheTextBeforeItsFirstWildcard) {
    const struct {
        const char* nome;
        const char* bound; // "" when there is none
        const char* found;
    } cases[] = {
        {"HOSPITAL R_GIONAL DO GAMA", "HOSPITAL R", "HOSPITAL REGIONAL DO GAMA"},
        {"%MATERNO%", "", "HOSPITAL MATERNO INFANTIL DE BRASILIA"},
        {"CLINICA SANT'ANA", "CLINICA SANT'ANA", "CLINICA SANT'ANA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nome);
        Matches found;
        const auto statements = statementsOf([&] {
            found = find(PlaceKind::Unidade, {QString::fromUtf8(c.nome), {}, {}},
                         within(nullptr, "530010"));
        });
        ASSERT_EQ(statements.size(), 1);
        const bool bounded = statements[0].sql.contains("\n and ds_estabelecimento >= $3\n");
        EXPECT_EQ(bounded, *c.bound != '\0');
        if (bounded) {
            EXPECT_EQ(statements[0].params[2], data::Value(QString::fromUtf8(c.bound)));
        }
        EXPECT_EQ(found.place.name, QString::fromUtf8(c.found));
    }
}

TEST_F(Lookups, ABackslashInANameIsSearchedAsTyped) {
    db.exec("insert into dblocalidade.tb_estabelecimento_saude (co_estabelecimento,"
            " ds_estabelecimento, co_cnes, co_municipio_ibge) values"
            " (10098, 'POSTO AB', '0099980', '530010'),"
            " (10099, E'POSTO A\\\\B', '0099990', '530010')");
    const Matches found =
        find(PlaceKind::Unidade, {"POSTO A\\B", {}, {}}, within(nullptr, "530010"));
    EXPECT_EQ(found.place.code, "10099");
    EXPECT_EQ(found.place.name, "POSTO A\\B");
}

TEST_F(Lookups, WhileLoadingInactivePlacesAreFoundAndNoGridOpens) {
    Scope loading = within(nullptr, "530010");
    loading.inactiveToo = true;
    EXPECT_EQ(find(PlaceKind::Unidade, {{}, "10012", {}}, loading).place.name,
              "CENTRO DE SAUDE 1 DO CRUZEIRO");
    EXPECT_EQ(find(PlaceKind::Distrito, {{}, "530010090", {}}, loading).place.name,
              "VILA PLANALTO");
    EXPECT_FALSE(find(PlaceKind::Unidade, {{}, "99999", {}}, loading).one());

    // No match, or several: nothing shown, the typed place as it was.
    f->restoreAsLoading([&] {
        f->typeText("%");
        f->pressKey(ui::keys::Enter);
    });
    EXPECT_EQ(f->EdtUFNotificacao->text(), "%");
    EXPECT_FALSE(f->FramSelecionaPrincipal->isVisible());
    EXPECT_EQ(f->focused(), f->EdtUFNotificacao);
}

} // namespace
