#include "PlaceTestSupport.h"

#include <algorithm>

namespace {

using namespace notificationtest;

// The lookups of the UF, the municipality and the health unit, and lookups while a record loads
// (the levels below and the place of infection: AddressLookupTest.cpp).
using Lookups = PlaceTest;

TEST_F(Lookups, UFByAcronymOrCodeReturnsTheUniqueMatchWithoutAGrid) {
    struct Case {
        QString sigla, codigo;
        QString expectedSigla, expectedCodigo;
    };
    const Case cases[] = {
        {"SP", "", "SP", "35"},
        {"", "33", "RJ", "33"},
        {"S_", "", "S_", ""}, // SC, SE, SP: the grid offers them, the registers stay
        {"XX", "", "XX", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.sigla + "/" + c.codigo).toStdString());
        record().SiglaUF = c.sigla;
        record().CodigoUF = c.codigo;
        f->SpdBtnConsultaUFClick(f->EdtUFNotificacao);
        EXPECT_EQ(record().SiglaUF, c.expectedSigla);
        EXPECT_EQ(record().CodigoUF, c.expectedCodigo);
        EXPECT_EQ(mainGridOpen(), c.expectedCodigo.isEmpty());
        closeGrid();
    }
}

TEST_F(Lookups, UFGridListsTheCandidatesByAcronym) {
    record().SiglaUF = "S%";
    record().CodigoUF.clear();
    f->SpdBtnConsultaUFClick(f->EdtUFNotificacao);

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

    // Blank registers list every federal unit.
    closeGrid();
    record().SiglaUF = " ";
    f->SpdBtnConsultaUFClick(f->EdtUFNotificacao);
    EXPECT_EQ(dm->ClntDtStSeleciona.rowCount(), 27);
}

TEST_F(Lookups, UFOfResidenceMakesTheResidenceBrazilian) {
    record().SiglaUF = "RJ";
    f->SpdBtnConsultaUFClick(f->EdtUFResidencia);
    EXPECT_EQ(f->DBEdtCodPais->text(), "1");
    EXPECT_EQ(f->EdtNomePais->text(), "BRASIL");
    EXPECT_EQ(dm->ClntDtStNotificacao.text("co_pais_residencia"), "1");

    f->DBEdtCodPais->setText(QString());
    f->EdtNomePais->setText(QString());
    record().SiglaUF = "SP";
    f->SpdBtnConsultaUFClick(f->EdtUFNotificacao);
    EXPECT_EQ(f->DBEdtCodPais->text(), "");
}

TEST_F(Lookups, MunicipalityByNameOrCodeWithinTheUF) {
    struct Case {
        QString uf, nome, codigo;
        QString expectedNome, expectedCodigo;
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
        {"53", "SAO PAULO", "", "SAO PAULO", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.nome + "/" + c.codigo).toStdString());
        record().CodigoUF = c.uf;
        record().NomeMunicipio = c.nome;
        record().CodigoMunicipio = c.codigo;
        f->SpdBtnConsultaMunicipioClick(f->EdtNomeMunicipioResidencia);
        EXPECT_EQ(record().NomeMunicipio, c.expectedNome);
        EXPECT_EQ(record().CodigoMunicipio, c.expectedCodigo);
        EXPECT_EQ(mainGridOpen(), c.expectedCodigo.isEmpty());
        EXPECT_TRUE(boxes.shown().isEmpty());
        closeGrid();
    }
}

TEST_F(Lookups, MunicipalityGridIsOrderedByNameOrByCode) {
    record().CodigoUF = "11";
    record().NomeMunicipio = "%D'OESTE";
    record().CodigoMunicipio.clear();
    f->SpdBtnConsultaMunicipioClick(f->EdtNomeMunicipioResidencia);
    ASSERT_TRUE(mainGridOpen());
    EXPECT_EQ(selectionColumn(1),
              QStringList({"ALTA FLORESTA D'OESTE", "ALVORADA D'OESTE", "ESPIGAO D'OESTE",
                           "MACHADINHO D'OESTE", "NOVA BRASILANDIA D'OESTE", "SANTA LUZIA D'OESTE",
                           "SAO FELIPE D'OESTE"}));
    const ui::Grid& grid = f->FramSelecionaPrincipal->DBGrdSeleciona;
    EXPECT_EQ(grid.columns()[0].title, "CÓDIGO IBGE");
    EXPECT_EQ(grid.columns()[1].title, "MUNICIPIO");
    EXPECT_EQ(grid.columns()[1].field, "NO_MUNICIPIO");

    closeGrid();
    record().NomeMunicipio.clear();
    record().CodigoMunicipio = "1100%";
    f->SpdBtnConsultaMunicipioClick(f->EdtNomeMunicipioResidencia);
    const QStringList codigos = selectionColumn(0);
    EXPECT_GT(codigos.size(), 3);
    EXPECT_TRUE(std::is_sorted(codigos.begin(), codigos.end()));
}

TEST_F(Lookups, MunicipalityOfNotificationWritesItsCodeAndChecksTheKey) {
    store();
    f->DBEdtDataNotificacao->setText("05/03/2009");
    FormProbe::CampoConsulta(*f) = "EdtNomeMunicipioNotificacao";
    f->DBEdtCodMunicipioNotificacao->setText(QString());
    record().CodigoUF = "53";
    record().NomeMunicipio = "BRASILIA";
    boxes.queueAnswer(false);
    f->SpdBtnConsultaMunicipioClick(f->EdtNomeMunicipioNotificacao);
    EXPECT_EQ(shownTexts(),
              QStringList({"Confirmação: Notificação já cadastrada. Deseja carregá-la?"}));
}

TEST_F(Lookups, MissingUpperLevelsAreRefusedWithoutAQuery) {
    struct Case {
        const char* what;
        std::function<void()> lookup;
        QString message;
    };
    const Case cases[] = {
        {"municipality", [&] { f->SpdBtnConsultaMunicipioClick(nullptr); },
         "Atenção: Favor selecionar a UF!"},
        {"unit", [&] { f->SpdBtnConsultaUnidadeClick(nullptr); },
         "Atenção: Favor selecionar o Município!"},
        {"district", [&] { f->SpdBtnConsultaDistritoClick(nullptr); },
         "Atenção: Favor selecionar o Município!"},
        {"neighbourhood", [&] { f->SpdBtnConsultaBairroClick(nullptr); },
         "Atenção: Favor selecionar o Município!"},
        {"street", [&] { f->SpdBtnConsultaLogradouroClick(nullptr); },
         "Atenção: Favor selecionar o Município!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clearShown();
        record().CodigoUF.clear();
        record().CodigoMunicipio.clear();
        record().NomeDistrito = "GAMA";
        EXPECT_TRUE(statementsOf(c.lookup).isEmpty());
        EXPECT_EQ(shownTexts(), QStringList({c.message}));
        EXPECT_FALSE(f->FramSelecionaPrincipal->isVisible());
    }
}

TEST_F(Lookups, TypedValuesReachTheServerAsParametersOnly) {
    record().CodigoUF = "11";
    record().NomeMunicipio = "ALTA FLORESTA D'OESTE";
    const auto statements =
        statementsOf([&] { f->SpdBtnConsultaMunicipioClick(f->EdtNomeMunicipioResidencia); });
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
        QString expectedNome, expectedCodigo, expectedCnes;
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
        {"", "10012", "", "", "10012", ""},
        // Another municipality's unit is not found.
        {"", "20001", "", "", "20001", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.nome + "/" + c.codigo + "/" + c.cnes).toStdString());
        record().CodigoMunicipio = "530010";
        record().NomeUnidade = c.nome;
        record().CodigoUnidade = c.codigo;
        record().CodigoCnes = c.cnes;
        f->SpdBtnConsultaUnidadeClick(f->EdtNomeUnidadeNotificacao);
        EXPECT_EQ(record().NomeUnidade, c.expectedNome);
        EXPECT_EQ(record().CodigoUnidade, c.expectedCodigo);
        EXPECT_EQ(record().CodigoCnes, c.expectedCnes);
        closeGrid();
    }
}

TEST_F(Lookups, HealthUnitGridOffersTheActiveUnitsByName) {
    record().CodigoMunicipio = "530010";
    record().NomeUnidade = "%SAUDE%";
    record().CodigoUnidade.clear();
    record().CodigoCnes.clear();
    f->SpdBtnConsultaUnidadeClick(f->EdtNomeUnidadeNotificacao);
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
        record().CodigoMunicipio = "530010";
        record().NomeUnidade = QString::fromUtf8(c.nome);
        record().CodigoUnidade.clear();
        record().CodigoCnes.clear();
        const auto statements =
            statementsOf([&] { f->SpdBtnConsultaUnidadeClick(f->EdtNomeUnidadeNotificacao); });
        ASSERT_EQ(statements.size(), 1);
        const bool bounded = statements[0].sql.contains("\n and ds_estabelecimento >= $3\n");
        EXPECT_EQ(bounded, *c.bound != '\0');
        if (bounded) {
            EXPECT_EQ(statements[0].params[2], data::Value(QString::fromUtf8(c.bound)));
        }
        EXPECT_EQ(record().NomeUnidade, QString::fromUtf8(c.found));
        closeGrid();
    }
}

TEST_F(Lookups, ABackslashInANameIsSearchedAsTyped) {
    db.exec("insert into dblocalidade.tb_estabelecimento_saude (co_estabelecimento,"
            " ds_estabelecimento, co_cnes, co_municipio_ibge) values"
            " (10098, 'POSTO AB', '0099980', '530010'),"
            " (10099, E'POSTO A\\\\B', '0099990', '530010')");
    record().CodigoMunicipio = "530010";
    record().NomeUnidade = "POSTO A\\B";
    record().CodigoUnidade.clear();
    record().CodigoCnes.clear();
    f->SpdBtnConsultaUnidadeClick(f->EdtNomeUnidadeNotificacao);
    EXPECT_EQ(record().CodigoUnidade, "10099");
    EXPECT_EQ(record().NomeUnidade, "POSTO A\\B");
}

TEST_F(Lookups, WhileLoadingInactivePlacesAreFoundAndNoGridOpens) {
    record().CarregandoRegistro = true;
    record().CodigoMunicipio = "530010";
    record().NomeUnidade.clear();
    record().CodigoUnidade = "10012";
    record().CodigoCnes.clear();
    f->SpdBtnConsultaUnidadeClick(f->DBEdtCodUnidadeNotificacao);
    EXPECT_EQ(record().NomeUnidade, "CENTRO DE SAUDE 1 DO CRUZEIRO");

    record().NomeDistrito.clear();
    record().CodigoDistrito = "530010090";
    f->SpdBtnConsultaDistritoClick(f->DBEdtCodDistritoResidencia);
    EXPECT_EQ(record().NomeDistrito, "VILA PLANALTO");

    // No match, or several: nothing shown, the registers as they were.
    record().CodigoUnidade = "99999";
    f->SpdBtnConsultaUnidadeClick(f->DBEdtCodUnidadeNotificacao);
    record().SiglaUF = "%";
    f->SpdBtnConsultaUFClick(f->DBEdtUFResidencia);
    EXPECT_EQ(record().CodigoUnidade, "99999");
    EXPECT_EQ(record().SiglaUF, "%");
    EXPECT_FALSE(f->FramSelecionaPrincipal->isVisible());
    EXPECT_EQ(f->focused(), f->EdtUFNotificacao);
}

} // namespace
