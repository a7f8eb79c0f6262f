#include "data/ReturnFlowLevel.h"

#include "DataTestSupport.h"
#include "common/RecordingMessageBoxes.h"
#include "data/QueryModule.h"

#include <gtest/gtest.h>

namespace {

using data::NivelFluxoRetorno;

// Unit 99901 of municipality 530010 lies in district 530010901; unit 99902 has no district.
class ReturnFlowLevel : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec("insert into dbzudo.tb_sistema (co_seq_sistema, sg_sistema)"
                " values (3, 'KORVA_NET') on conflict do nothing");
        db.exec("insert into dbgeral.tb_uf (co_uf_ibge, sg_uf, no_uf)"
                " values ('53', 'DF', 'DISTRITO FEDERAL') on conflict do nothing");
        db.exec("insert into dbgeral.tb_municipio (co_municipio_ibge, co_municipio_ibge7,"
                " co_uf_ibge, no_municipio) values ('530010', '5300108', '53', 'BRASILIA')"
                " on conflict do nothing");
        db.exec("insert into dblocalidade.tb_distrito_vkr (co_distrito, co_sistema, no_distrito,"
                " co_municipio_ibge) select '530010901', co_seq_sistema, 'DISTRITO TESTE',"
                " '530010' from dbzudo.tb_sistema where sg_sistema = 'KORVA_NET'");
        db.exec("insert into dblocalidade.tb_estabelecimento_saude (co_estabelecimento,"
                " ds_estabelecimento, co_municipio_ibge) values (99901, 'UNIDADE TESTE', '530010'),"
                " (99902, 'UNIDADE SEM DISTRITO', '530010')");
        db.exec(
            "insert into dblocalidade.rl_estab_saude_distrito (co_estabelecimento,"
            " co_municipio_ibge, co_sistema, co_distrito) select 99901, '530010',"
            " co_seq_sistema, '530010901' from dbzudo.tb_sistema where sg_sistema = 'KORVA_NET'");
        tables.CarregaCatalogo("POSTGRESQL");
        connection = datatest::connectTo(db);
        dm = std::make_unique<data::TDMConsulta>(*connection, boxes, tables);
    }

    testsupport::TestDatabase db;
    data::TableCatalogue tables;
    common::RecordingMessageBoxes boxes;
    std::unique_ptr<data::Connection> connection;
    std::unique_ptr<data::TDMConsulta> dm;
};

TEST_F(ReturnFlowLevel, DifferentMunicipalitiesNeedNoQuery) {
    connection->startRecording();
    EXPECT_EQ(NivelFluxoRetorno(*dm, 99901, "530010", "355030", "530010901"), "Município");
    EXPECT_TRUE(connection->recorded().isEmpty());
}

TEST_F(ReturnFlowLevel, ComparesTheUnitsDistrictWithTheDistrictOfResidence) {
    const struct {
        int unit;
        const char* residenceDistrict;
        const char* level;
    } cases[] = {
        {99901, "530010002", "Distrito"}, {99901, "530010901", ""}, {99901, "", ""},
        {99902, "530010002", ""}, // the unit has no district
        {12345, "530010002", ""}, // unknown unit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + " " + c.residenceDistrict);
        EXPECT_EQ(NivelFluxoRetorno(*dm, c.unit, "530010", "530010", c.residenceDistrict),
                  QString::fromUtf8(c.level));
    }
}

TEST_F(ReturnFlowLevel, QueriesKeepTheirLinesAndBindEveryValue) {
    connection->startRecording();
    NivelFluxoRetorno(*dm, 99901, "530010", "530010", "530010002");
    const auto& recorded = connection->recorded();
    ASSERT_EQ(recorded.size(), 2);
    EXPECT_EQ(recorded[0].sql, "select co_seq_sistema from dbzudo.tb_sistema\n"
                               " where sg_sistema = $1");
    EXPECT_EQ(recorded[0].params, QList<data::Value>({"KORVA_NET"}));
    EXPECT_EQ(recorded[1].sql, "select co_distrito from dblocalidade.rl_estab_saude_distrito\n"
                               " where co_estabelecimento  = $1\n"
                               "   and co_municipio_ibge   = $2\n"
                               "   and co_sistema          = $3");
    const QString system =
        db.scalar("select co_seq_sistema from dbzudo.tb_sistema where sg_sistema = 'KORVA_NET'");
    EXPECT_EQ(recorded[1].params, QList<data::Value>({"99901", "530010", system}));
}

TEST_F(ReturnFlowLevel, QuotesInTheMunicipalityStayAValue) {
    EXPECT_EQ(NivelFluxoRetorno(*dm, 99901, "5' or '1'='1", "5' or '1'='1", "530010002"), "");
}

TEST_F(ReturnFlowLevel, QueryErrorsReachTheCaller) {
    db.exec("drop table dblocalidade.rl_estab_saude_distrito");
    EXPECT_THROW(NivelFluxoRetorno(*dm, 99901, "530010", "530010", "530010002"),
                 data::DatabaseError);
}

} // namespace
