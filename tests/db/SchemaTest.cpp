#include "TestDatabase.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

class SchemaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { db_ = std::make_unique<testsupport::TestDatabase>(); }
    static void TearDownTestSuite() { db_.reset(); }

    static QString scalar(const QString& sql) { return db_->scalar(sql); }

    // The names of `columns` that `table` lacks, comma-separated; empty when all exist.
    static QString missingColumns(const QString& table, const QStringList& columns) {
        const QStringList parts = table.split(QLatin1Char('.'));
        return scalar(QStringLiteral("select string_agg(c, ',') from unnest(array['%1']) c "
                                     "where c not in (select column_name from "
                                     "information_schema.columns where table_schema = '%2' "
                                     "and table_name = '%3')")
                          .arg(columns.join(QStringLiteral("','")), parts[0], parts[1]));
    }

    static std::unique_ptr<testsupport::TestDatabase> db_;
};

std::unique_ptr<testsupport::TestDatabase> SchemaTest::db_;

TEST_F(SchemaTest, HoldsTheNationalReferenceLists) {
    EXPECT_EQ(scalar("select count(*) from dbgeral.tb_uf"), "27");
    EXPECT_EQ(scalar("select count(*) from dbgeral.tb_municipio"), "5570");
    EXPECT_EQ(scalar("select count(*) from dbgeral.tb_pais"), "250");
    EXPECT_EQ(scalar("select co_uf_ibge from dbgeral.tb_uf where sg_uf = 'DF'"), "53");
    EXPECT_EQ(scalar("select co_municipio_ibge || '/' || co_uf_ibge from dbgeral.tb_municipio "
                     "where no_municipio = 'SAO PAULO'"),
              "355030/35");
    EXPECT_EQ(scalar("select co_municipio_ibge from dbgeral.tb_municipio "
                     "where no_municipio = 'ALTA FLORESTA D''OESTE'"),
              "110001");
    EXPECT_EQ(scalar("select co_municipio_ibge7 from dbgeral.tb_municipio "
                     "where co_municipio_ibge = '530010'"),
              "5300108");
}

TEST_F(SchemaTest, BrazilIsCountryOneAndTheOtherCodesAreDistinct) {
    EXPECT_EQ(scalar("select co_seq_pais from dbgeral.tb_pais where no_pais = 'BRASIL'"), "1");
    EXPECT_EQ(scalar("select count(distinct co_seq_pais) from dbgeral.tb_pais"), "250");
    EXPECT_EQ(scalar("select no_pais from dbgeral.tb_pais where sg_pais = 'AE'"),
              "EMIRADOS ARABES UNIDOS");
}

TEST_F(SchemaTest, NamesAreUpperCaseWithoutAccents) {
    const QStringList nameColumns = {
        "dbgeral.tb_uf.no_uf",
        "dbgeral.tb_municipio.no_municipio",
        "dbgeral.tb_pais.no_pais",
        "dblocalidade.tb_estabelecimento_saude.ds_estabelecimento",
        "dblocalidade.tb_distrito_vkr.no_distrito",
        "dblocalidade.tb_localidade.no_localidade",
        "dblocalidade.tb_categoria_localidade.no_categoria",
    };
    for (const QString& qualified : nameColumns) {
        const int cut = qualified.lastIndexOf(QLatin1Char('.'));
        const QString table = qualified.left(cut);
        const QString column = qualified.mid(cut + 1);
        SCOPED_TRACE(qualified.toStdString());
        EXPECT_NE(scalar(QStringLiteral("select count(*) from %1").arg(table)), "0");
        EXPECT_EQ(scalar(QStringLiteral("select string_agg(%2, ', ') from %1 "
                                        "where %2 ~ '[a-z]' or %2 !~ '^[ -~]*$'")
                             .arg(table, column)),
                  "");
    }
}

TEST_F(SchemaTest, HasOneConfigurationRowForBrasilia) {
    EXPECT_EQ(scalar("select count(*) from dbkorva.tb_configuracao"), "1");
    EXPECT_EQ(scalar("select co_municipio_notificacao || '/' || st_localidade "
                     "from dbkorva.tb_configuracao"),
              "530010/1");
    EXPECT_NE(scalar("select co_configuracao from dbkorva.tb_configuracao"), "");
}

TEST_F(SchemaTest, RegistersTheSystemOnce) {
    EXPECT_EQ(scalar("select count(*) from dbzudo.tb_sistema where sg_sistema like 'KORVA_NET%'"),
              "1");
    EXPECT_EQ(scalar("select co_seq_sistema from dbzudo.tb_sistema where sg_sistema = 'KORVA_NET'"),
              "3");
}

TEST_F(SchemaTest, HoldsEveryDiseaseTheModuleTreatsSpecially) {
    struct Disease {
        const char* code;
        const char* kind;
    };
    const Disease diseases[] = {
        {"A90", "1"},   {"B01.9", "1"}, {"J07", "1"},   {"A92.0", "1"}, {"Y96", "1"},
        {"Z20.9", "1"}, {"W64", "1"},   {"Y09", "1"},   {"A33", "1"},   {"P35.0", "1"},
        {"X29", "1"},   {"B54", "1"},   {"N48.5", "1"}, {"R36", "1"},   {"N72", "1"},
        {"A53", "1"},   {"A60", "1"},   {"A63.0", "1"}, {"B24", "2"},   {"Z21", "2"},
        {"F99", "2"},   {"C80", "2"},   {"L98.9", "2"}, {"Z57.9", "2"}, {"H83.3", "2"},
        {"J64", "2"},   {"A30.9", "2"}, {"A16.9", "2"},
    };
    for (const Disease& disease : diseases) {
        SCOPED_TRACE(disease.code);
        EXPECT_EQ(scalar(QStringLiteral("select tp_agravo from dbkorva.tb_agravo "
                                        "where co_cid = '%1' and no_agravo <> ''")
                             .arg(QLatin1String(disease.code))),
                  QLatin1String(disease.kind));
    }
}

// The lookups as the program writes them: each must run against these column types and find
// the seeded place.
TEST_F(SchemaTest, AnswersTheLookupsOfThePlaceFields) {
    struct Lookup {
        const char* what;
        const char* sql;
        const char* expected;
    };
    const Lookup lookups[] = {
        {"diseases offered for notification",
         "select count(*) from dbkorva.tb_agravo where  tp_esfera_notificacao <> 0 "
         "and co_cid = 'R50.9'",
         "0"},
        {"UF by acronym", "select co_uf_ibge from dbgeral.tb_uf where sg_uf like 'DF'", "53"},
        {"municipality by code within its UF",
         "select no_municipio from dbgeral.tb_municipio where 1=1 and co_uf_ibge = '33' "
         "and co_municipio_ibge like '330455'",
         "RIO DE JANEIRO"},
        {"unit by quoted unit code",
         "select ds_estabelecimento from dblocalidade.tb_estabelecimento_saude "
         "where co_municipio_ibge = '530010' and st_registro_ativo = '1' "
         "and co_estabelecimento = '10003'",
         "HOSPITAL REGIONAL DE TAGUATINGA"},
        {"unit by CNES",
         "select co_estabelecimento from dblocalidade.tb_estabelecimento_saude "
         "where co_municipio_ibge = '355030' and co_cnes = '2077698'",
         "20003"},
        {"unit name holding a quote",
         "select co_estabelecimento from dblocalidade.tb_estabelecimento_saude "
         "where co_municipio_ibge = '530010' and ds_estabelecimento like 'CLINICA SANT''ANA'",
         "10011"},
        {"inactive unit outside loading",
         "select count(*) from dblocalidade.tb_estabelecimento_saude "
         "where co_municipio_ibge = '530010' and st_registro_ativo = '1' "
         "and co_estabelecimento = '10012'",
         "0"},
        {"inactive unit while loading",
         "select count(*) from dblocalidade.tb_estabelecimento_saude "
         "where co_municipio_ibge = '530010' and co_estabelecimento = '10012'",
         "1"},
        {"district of this system by name",
         "select co_distrito from dblocalidade.tb_distrito_vkr where 1=1 and co_sistema = 3 "
         "and st_registro_ativo = '1' and co_municipio_ibge = '530010' "
         "and no_distrito LIKE 'TAGUATINGA'",
         "530010003"},
        {"another system's districts stay out",
         "select count(*) from dblocalidade.tb_distrito_vkr where 1=1 and co_sistema = 3 "
         "and co_municipio_ibge = '530010' and no_distrito LIKE 'REGIAO%'",
         "0"},
        {"district of a unit by numeric code",
         "select co_distrito from dblocalidade.rl_estab_saude_distrito "
         "where co_estabelecimento  = 10003 and co_municipio_ibge   = '530010' "
         "and co_sistema          = 3",
         "530010003"},
        {"neighbourhood by code",
         "select no_localidade  from dblocalidade.tb_localidade loc , "
         "dblocalidade.tb_categoria_localidade cat  where loc.co_categoria      = "
         "cat.co_seq_categoria  and cat.no_categoria      = 'BAIRRO' and loc.co_uf_ibge        = "
         "'53' and loc.co_municipio_ibge = '530010' and co_distrito_vkr = '530010001' "
         "and co_seq_localidade like '1001'",
         "ASA SUL"},
        {"street within its neighbourhood",
         "select co_seq_localidade from dblocalidade.tb_localidade loc, "
         "dblocalidade.tb_categoria_localidade cat where loc.co_categoria = "
         "cat.co_seq_categoria and cat.no_categoria <> 'BAIRRO' and loc.co_municipio_ibge = "
         "'530010' and co_localidade_bairro = '1001' and no_localidade like 'AVENIDA W3 SUL'",
         "1101"},
        {"first geographic field within the street",
         "select cast(sg_categoria || ' ' || no_localidade as varchar(200)) from "
         "dblocalidade.tb_localidade loc, dblocalidade.tb_categoria_localidade cat where "
         "loc.co_categoria = cat.co_seq_categoria and cat.no_categoria <> 'BAIRRO' and "
         "loc.co_uf_ibge = '53' and loc.co_municipio_ibge = '530010' and "
         "co_localidade_bairro = '1101' and co_seq_localidade like '1201'",
         "QD SQS 308"},
        {"second geographic field within the first",
         "select count(*) from dblocalidade.tb_localidade loc, "
         "dblocalidade.tb_categoria_localidade cat where loc.co_categoria = "
         "cat.co_seq_categoria and co_localidade_bairro = '1201' and "
         "co_distrito_vkr = '530010001'",
         "2"},
        {"country by quoted code",
         "select no_pais from dbgeral.tb_pais where co_seq_pais = '1' order by no_pais", "BRASIL"},
        {"negative notification of a unit and week",
         "select count(*) from dbkorva.tb_notificacao_negativa "
         "where co_municipio_notificacao = '530010' and co_unidade_notificacao   = 10003 "
         "and ds_semana_notificacao    = '200910'",
         "0"},
    };
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE(lookup.what);
        EXPECT_EQ(scalar(QLatin1String(lookup.sql)), QLatin1String(lookup.expected));
    }
}

TEST_F(SchemaTest, NotificationTablesHoldEveryColumnTheModuleUses) {
    const QStringList notification = {"co_cid",
                                      "nu_notificacao",
                                      "dt_notificacao",
                                      "co_municipio_notificacao",
                                      "co_uf_notificacao",
                                      "co_unidade_notificacao",
                                      "dt_diagnostico_sintoma",
                                      "ds_semana_notificacao",
                                      "ds_semana_sintoma",
                                      "dt_digitacao",
                                      "no_nome_paciente",
                                      "ds_chave_fonetica",
                                      "ds_soundex",
                                      "dt_nascimento",
                                      "nu_idade",
                                      "tp_sexo",
                                      "tp_gestante",
                                      "tp_raca_cor",
                                      "tp_escolaridade",
                                      "nu_cartao_sus",
                                      "no_nome_mae",
                                      "co_uf_residencia",
                                      "co_municipio_residencia",
                                      "co_distrito_residencia",
                                      "co_bairro_residencia",
                                      "no_bairro_residencia",
                                      "co_logradouro_residencia",
                                      "no_logradouro_residencia",
                                      "nu_residencia",
                                      "ds_complemento_residencia",
                                      "co_geo_campo_1",
                                      "co_geo_campo_2",
                                      "ds_referencia_residencia",
                                      "nu_cep_residencia",
                                      "nu_ddd_residencia",
                                      "nu_telefone_residencia",
                                      "tp_zona_residencia",
                                      "co_pais_residencia",
                                      "tp_suspeita",
                                      "tp_notificacao",
                                      "tp_sistema",
                                      "st_importado",
                                      "tp_duplicidade",
                                      "tp_fluxo_retorno",
                                      "st_fluxo_retorno_recebido",
                                      "nu_lote_vertical",
                                      "nu_lote_horizontal",
                                      "ds_identificador_registro",
                                      "dt_investigacao",
                                      "tp_classificacao_final",
                                      "tp_criterio_confirmacao",
                                      "tp_autoctone_residencia",
                                      "co_uf_infeccao",
                                      "co_pais_infeccao",
                                      "co_municipio_infeccao",
                                      "co_distrito_infeccao",
                                      "co_bairro_infeccao",
                                      "no_bairro_infeccao",
                                      "st_doenca_trabalho",
                                      "tp_evolucao_caso",
                                      "dt_obito",
                                      "dt_encerramento",
                                      "ds_observacao"};
    EXPECT_EQ(missingColumns("dbkorva.tb_notificacao", notification), "");
    EXPECT_EQ(
        missingColumns("dbkorva.tb_notificacao_exclusao",
                       {"nu_notificacao", "dt_notificacao", "co_cid", "co_municipio_notificacao",
                        "co_unidade_notificacao", "tp_notificacao", "dt_exclusao",
                        "ds_identificador_registro", "nu_lote_vertical", "nu_lote_horizontal"}),
        "");
    EXPECT_EQ(missingColumns("dbkorva.tb_notificacao_negativa",
                             {"co_municipio_notificacao", "co_unidade_notificacao",
                              "ds_semana_notificacao", "nu_notificacao", "dt_notificacao"}),
              "");
    EXPECT_EQ(
        missingColumns("dbkorva.tb_notificacao_exclusao_neg",
                       {"co_municipio_notificacao", "co_unidade_notificacao", "nu_notificacao",
                        "dt_notificacao", "dt_exclusao", "nu_lote_vertical", "nu_lote_horizontal"}),
        "");
    EXPECT_EQ(scalar("select string_agg(column_name, ',') from information_schema.columns "
                     "where table_schema = 'dbkorva' and table_name = 'tb_notificacao' "
                     "and column_name like 'dt\\_%' and data_type <> 'date'"),
              "");
}

TEST_F(SchemaTest, ChildAndAdultRecordsMayShareANotificationKey) {
    const testsupport::TestDatabase own;
    own.exec("set datestyle = 'SQL, DMY'; "
             "insert into dbkorva.tb_notificacao (co_cid, nu_notificacao, dt_notificacao, "
             "co_municipio_notificacao, tp_suspeita) values "
             "('B24', '0000123', '05/03/2009', '530010', '1'), "
             "('B24', '0000123', '05/03/2009', '530010', '2')");
    EXPECT_EQ(own.scalar("set datestyle = 'SQL, DMY'; "
                         "select string_agg(tp_suspeita || ' ' || dt_notificacao, ',' "
                         "order by tp_suspeita) from dbkorva.tb_notificacao "
                         "where co_cid = 'B24' and nu_notificacao = '0000123' "
                         "and dt_notificacao = to_date('05/03/2009', 'DD/MM/YYYY') "
                         "and co_municipio_notificacao = '530010'"),
              "1 05/03/2009,2 05/03/2009");
}

TEST_F(SchemaTest, LeavesTheBackupTableToTheProgram) {
    EXPECT_EQ(scalar("select to_regclass('tb_backup')::text"), "");
}

} // namespace
