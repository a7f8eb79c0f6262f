#include "PlaceTestSupport.h"

#include <algorithm>

namespace {

using namespace notificationtest;

class Lookups : public PlaceTest {};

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
        f->SiglaUF = c.sigla;
        f->CodigoUF = c.codigo;
        f->SpdBtnConsultaUFClick(f->EdtUFNotificacao);
        EXPECT_EQ(f->SiglaUF, c.expectedSigla);
        EXPECT_EQ(f->CodigoUF, c.expectedCodigo);
        EXPECT_EQ(mainGridOpen(), c.expectedCodigo.isEmpty());
        closeGrid();
    }
}

TEST_F(Lookups, UFGridListsTheCandidatesByAcronym) {
    f->SiglaUF = "S%";
    f->CodigoUF.clear();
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
    f->SiglaUF = " ";
    f->SpdBtnConsultaUFClick(f->EdtUFNotificacao);
    EXPECT_EQ(dm->ClntDtStSeleciona.rowCount(), 27);
}

TEST_F(Lookups, UFOfResidenceMakesTheResidenceBrazilian) {
    f->SiglaUF = "RJ";
    f->SpdBtnConsultaUFClick(f->EdtUFResidencia);
    EXPECT_EQ(f->DBEdtCodPais->text(), "1");
    EXPECT_EQ(f->EdtNomePais->text(), "BRASIL");
    EXPECT_EQ(dm->ClntDtStNotificacao.text("co_pais_residencia"), "1");

    f->DBEdtCodPais->setText(QString());
    f->EdtNomePais->setText(QString());
    f->SiglaUF = "SP";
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
        f->CodigoUF = c.uf;
        f->NomeMunicipio = c.nome;
        f->CodigoMunicipio = c.codigo;
        f->SpdBtnConsultaMunicipioClick(f->EdtNomeMunicipioResidencia);
        EXPECT_EQ(f->NomeMunicipio, c.expectedNome);
        EXPECT_EQ(f->CodigoMunicipio, c.expectedCodigo);
        EXPECT_EQ(mainGridOpen(), c.expectedCodigo.isEmpty());
        EXPECT_TRUE(boxes.shown().isEmpty());
        closeGrid();
    }
}

TEST_F(Lookups, MunicipalityGridIsOrderedByNameOrByCode) {
    f->CodigoUF = "11";
    f->NomeMunicipio = "%D'OESTE";
    f->CodigoMunicipio.clear();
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
    f->NomeMunicipio.clear();
    f->CodigoMunicipio = "1100%";
    f->SpdBtnConsultaMunicipioClick(f->EdtNomeMunicipioResidencia);
    const QStringList codigos = selectionColumn(0);
    EXPECT_GT(codigos.size(), 3);
    EXPECT_TRUE(std::is_sorted(codigos.begin(), codigos.end()));
}

TEST_F(Lookups, MunicipalityOfNotificationWritesItsCodeAndChecksTheKey) {
    store();
    f->DBEdtDataNotificacao->setText("05/03/2009");
    f->CampoConsulta = "EdtNomeMunicipioNotificacao";
    f->DBEdtCodMunicipioNotificacao->setText(QString());
    f->CodigoUF = "53";
    f->NomeMunicipio = "BRASILIA";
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
        f->CodigoUF.clear();
        f->CodigoMunicipio.clear();
        f->NomeDistrito = "GAMA";
        EXPECT_TRUE(statementsOf(c.lookup).isEmpty());
        EXPECT_EQ(shownTexts(), QStringList({c.message}));
        EXPECT_FALSE(f->FramSelecionaPrincipal->isVisible());
    }
}

TEST_F(Lookups, TypedValuesReachTheServerAsParametersOnly) {
    f->CodigoUF = "11";
    f->NomeMunicipio = "ALTA FLORESTA D'OESTE";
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
        f->CodigoMunicipio = "530010";
        f->NomeUnidade = c.nome;
        f->CodigoUnidade = c.codigo;
        f->CodigoCnes = c.cnes;
        f->SpdBtnConsultaUnidadeClick(f->EdtNomeUnidadeNotificacao);
        EXPECT_EQ(f->NomeUnidade, c.expectedNome);
        EXPECT_EQ(f->CodigoUnidade, c.expectedCodigo);
        EXPECT_EQ(f->CodigoCnes, c.expectedCnes);
        closeGrid();
    }
}

TEST_F(Lookups, HealthUnitGridOffersTheActiveUnitsByName) {
    f->CodigoMunicipio = "530010";
    f->NomeUnidade = "%SAUDE%";
    f->CodigoUnidade.clear();
    f->CodigoCnes.clear();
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
        f->CodigoMunicipio = "530010";
        f->NomeUnidade = QString::fromUtf8(c.nome);
        f->CodigoUnidade.clear();
        f->CodigoCnes.clear();
        const auto statements =
            statementsOf([&] { f->SpdBtnConsultaUnidadeClick(f->EdtNomeUnidadeNotificacao); });
        ASSERT_EQ(statements.size(), 1);
        const bool bounded = statements[0].sql.contains("\n and ds_estabelecimento >= $3\n");
        EXPECT_EQ(bounded, *c.bound != '\0');
        if (bounded) {
            EXPECT_EQ(statements[0].params[2], data::Value(QString::fromUtf8(c.bound)));
        }
        EXPECT_EQ(f->NomeUnidade, QString::fromUtf8(c.found));
        closeGrid();
    }
}

TEST_F(Lookups, ABackslashInANameIsSearchedAsTyped) {
    db.exec("insert into dblocalidade.tb_estabelecimento_saude (co_estabelecimento,"
            " ds_estabelecimento, co_cnes, co_municipio_ibge) values"
            " (10098, 'POSTO AB', '0099980', '530010'),"
            " (10099, E'POSTO A\\\\B', '0099990', '530010')");
    f->CodigoMunicipio = "530010";
    f->NomeUnidade = "POSTO A\\B";
    f->CodigoUnidade.clear();
    f->CodigoCnes.clear();
    f->SpdBtnConsultaUnidadeClick(f->EdtNomeUnidadeNotificacao);
    EXPECT_EQ(f->CodigoUnidade, "10099");
    EXPECT_EQ(f->NomeUnidade, "POSTO A\\B");
}

TEST_F(Lookups, WhileLoadingInactivePlacesAreFoundAndNoGridOpens) {
    f->CarregandoRegistro = true;
    f->CodigoMunicipio = "530010";
    f->NomeUnidade.clear();
    f->CodigoUnidade = "10012";
    f->CodigoCnes.clear();
    f->SpdBtnConsultaUnidadeClick(f->DBEdtCodUnidadeNotificacao);
    EXPECT_EQ(f->NomeUnidade, "CENTRO DE SAUDE 1 DO CRUZEIRO");

    f->NomeDistrito.clear();
    f->CodigoDistrito = "530010090";
    f->SpdBtnConsultaDistritoClick(f->DBEdtCodDistritoResidencia);
    EXPECT_EQ(f->NomeDistrito, "VILA PLANALTO");

    // No match, or several: nothing shown, the registers as they were.
    f->CodigoUnidade = "99999";
    f->SpdBtnConsultaUnidadeClick(f->DBEdtCodUnidadeNotificacao);
    f->SiglaUF = "%";
    f->SpdBtnConsultaUFClick(f->DBEdtUFResidencia);
    EXPECT_EQ(f->CodigoUnidade, "99999");
    EXPECT_EQ(f->SiglaUF, "%");
    EXPECT_FALSE(f->FramSelecionaPrincipal->isVisible());
    EXPECT_EQ(f->focused(), f->EdtUFNotificacao);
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
        {"REGIAO%", "", "REGIAO%", "", 0},
        // An inactive district is not offered to a new notification.
        {"VILA PLANALTO", "", "VILA PLANALTO", "", 0},
        {"LAGO%", "", "LAGO%", "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.nome + "/" + c.codigo).toStdString());
        f->CodigoMunicipio = "530010";
        f->NomeDistrito = c.nome;
        f->CodigoDistrito = c.codigo;
        f->SpdBtnConsultaDistritoClick(f->DBEdtDistrito);
        EXPECT_EQ(f->NomeDistrito, c.expectedNome);
        EXPECT_EQ(f->CodigoDistrito, c.expectedCodigo);
        EXPECT_EQ(dm->ClntDtStSeleciona.rowCount(), c.rows);
        EXPECT_EQ(mainGridOpen(), c.rows != 1);
        closeGrid();
    }

    // Without a district to look for, nothing runs.
    f->NomeDistrito.clear();
    f->CodigoDistrito.clear();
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
        f->CodigoUF = "53";
        f->CodigoMunicipio = "530010";
        f->CodigoDistrito = c.distrito;
        f->NomeBairro = c.nome;
        f->CodigoBairro = c.codigo;
        f->SpdBtnConsultaBairroClick(nullptr);
        EXPECT_EQ(f->NomeBairro, c.expectedNome);
        EXPECT_EQ(f->CodigoBairro, c.expectedCodigo);
        EXPECT_EQ(dm->ClntDtStSeleciona.rowCount(), c.rows);
        closeGrid();
    }
}

TEST_F(Lookups, ANeighbourhoodSearchByPercentListsAllAndDropsThePercent) {
    f->DBEdtNomeBairro->setText("%");
    f->CodigoUF = "53";
    f->CodigoMunicipio = "530010";
    f->CodigoDistrito.clear();
    f->NomeBairro = "%";
    f->CodigoBairro.clear();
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
        f->CodigoUF = "53";
        f->CodigoMunicipio = "530010";
        f->CodigoDistrito.clear();
        f->CodigoBairro = c.bairro;
        f->NomeLogradouro = c.nome;
        f->CodigoLogradouro = c.codigo;
        f->SpdBtnConsultaLogradouroClick(f->DBEdtNomeLogradouro);
        EXPECT_EQ(f->NomeLogradouro, c.expectedNome);
        EXPECT_EQ(f->CodigoLogradouro, c.expectedCodigo);
        EXPECT_EQ(dm->ClntDtStSeleciona.rowCount(), c.rows);
        closeGrid();
    }

    f->CodigoUF = "35";
    f->CodigoMunicipio = "355030";
    f->CodigoBairro.clear();
    f->NomeLogradouro = "RUA JOANA D'ARC";
    f->SpdBtnConsultaLogradouroClick(f->DBEdtNomeLogradouro);
    EXPECT_EQ(f->CodigoLogradouro, "2105");

    // Without the register the street is free text: no lookup at all.
    context.UsaLocalidade = "0";
    f->NomeLogradouro = "RUA NOVA";
    f->CodigoLogradouro.clear();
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
        f->NomePais = c.nome;
        f->CodigoPais = c.codigo;
        f->SpdBtnConsultaPaisClick(f->EdtNomePais);
        EXPECT_EQ(f->NomePais, c.expectedNome);
        EXPECT_EQ(f->CodigoPais, c.expectedCodigo);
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
    f->SiglaUF = "%";
    f->SpdBtnConsultaUFInvestigacaoClick(nullptr);
    EXPECT_TRUE(f->FramSelInvestiga->isVisible());
    EXPECT_EQ(f->focused(), &f->FramSelInvestiga->DBGrdSeleciona);
    EXPECT_EQ(f->FramSelInvestiga->geometry().top(), 250);
    EXPECT_FALSE(f->FramSelecionaPrincipal->isVisible());

    // The UF of infection never touches the residence country.
    closeGrid();
    f->SiglaUF = "RJ";
    f->SpdBtnConsultaUFInvestigacaoClick(f->EdtUFResidencia);
    EXPECT_EQ(f->CodigoUF, "33");
    EXPECT_EQ(f->DBEdtCodPais->text(), "");

    // One municipality found: the investigation grid's exit releases the form.
    f->PageControl1->setEnabled(false);
    f->NomeMunicipio = "NITEROI";
    f->SpdBtnConsultaMunicipioInvestigacaoClick(nullptr);
    EXPECT_EQ(f->CodigoMunicipio, "330330");
    EXPECT_TRUE(f->PageControl1->isEnabled());

    f->NomeDistrito = "%";
    f->CodigoMunicipio = "530010";
    f->SpdBtnConsultaDistritoInvestigacaoClick(nullptr);
    EXPECT_TRUE(f->FramSelInvestiga->isVisible());
    closeGrid();
    f->CodigoUF = "53";
    f->NomeBairro = "ASA NORTE";
    f->SpdBtnConsultaBairroInvestigacaoClick(nullptr);
    EXPECT_EQ(f->CodigoBairro, "1002");
    f->NomePais = "URUGUAI";
    f->SpdBtnConsultaPaisInvestigacaoClick(nullptr);
    EXPECT_FALSE(f->CodigoPais.isEmpty());
    EXPECT_EQ(f->NomePais, "URUGUAI");
}

} // namespace
