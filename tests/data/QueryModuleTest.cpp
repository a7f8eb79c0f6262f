#include "data/QueryModule.h"

#include "DataTestSupport.h"
#include "common/RecordingMessageBoxes.h"

#include <gtest/gtest.h>

namespace {

using common::MessageBoxes;
using common::RecordingMessageBoxes;
using data::RecordBuffer;
using data::TDMConsulta;

class QueryModule : public ::testing::Test {
protected:
    void SetUp() override {
        tables.CarregaCatalogo("POSTGRESQL");
        db.exec("insert into dbkorva.tb_notificacao (co_cid, nu_notificacao, dt_notificacao,"
                " co_municipio_notificacao, nu_lote_vertical, nu_lote_horizontal, tp_sexo)"
                " values ('A90', '0000123', '2009-03-05', '530010', '0000007', '0000008', 'M')");
        connection = datatest::connectTo(db);
        dm = std::make_unique<TDMConsulta>(*connection, boxes, tables);
    }

    void openNotification() {
        RecordBuffer& n = dm->ClntDtStNotificacao;
        n.close();
        n.setSql({"select * from " + tables[data::Table::Notificacao], " where co_cid = :co_cid",
                  "   and nu_notificacao = :nu_notificacao",
                  "   and dt_notificacao = :dt_notificacao"});
        n.setParam("co_cid", "A90");
        n.setParam("nu_notificacao", "0000123");
        n.setParam("dt_notificacao", "05/03/2009");
        n.open();
        ASSERT_EQ(n.rowCount(), 1);
    }

    testsupport::TestDatabase db;
    data::TableCatalogue tables;
    RecordingMessageBoxes boxes;
    std::unique_ptr<data::Connection> connection;
    std::unique_ptr<TDMConsulta> dm;
};

TEST_F(QueryModule, PreparesTheSqlOfItsReferenceBuffersWithoutOpeningThem) {
    const std::pair<RecordBuffer*, QString> prepared[] = {
        {&dm->ClntDtStAgravo,
         "select * from dbkorva.tb_agravo where  tp_esfera_notificacao <> 0 order by no_agravo"},
        {&dm->ClntDtStUF, "select co_uf_ibge, sg_uf from dbgeral.tb_uf order by sg_uf"},
        {&dm->ClntDtStMunicipio,
         "select co_municipio_ibge, no_municipio, co_uf_ibge from dbgeral.tb_municipio"},
        {&dm->ClntDtStDistrito,
         "select co_distrito, no_distrito from dblocalidade.tb_distrito_vkr"},
        {&dm->ClntDtStConfiguracao, "select * from dbkorva.tb_configuracao"},
        {&dm->ClntDtStMeningiteBacteria, "select * from dbkorva.tb_meningite_bacteria"},
        {&dm->ClntDtStMeningiteAsseptica, "select * from dbkorva.tb_meningite_asseptica"},
        {&dm->ClntDtStMeningiteEtiologia, "select * from dbkorva.tb_meningite_etiologia"},
    };
    for (const auto& [buffer, sql] : prepared) {
        SCOPED_TRACE(buffer->name().toStdString());
        EXPECT_EQ(buffer->sql(), QStringList({sql}));
        EXPECT_FALSE(buffer->isActive());
        buffer->open(); // the text runs on the database as it stands
        buffer->close();
    }
    EXPECT_EQ(dm->ClntDtStNotificacao.name(), "ClntDtStNotificacao");
}

TEST_F(QueryModule, EveryPostOfTheNotificationClearsTheBatchNumbers) {
    openNotification();
    RecordBuffer& n = dm->ClntDtStNotificacao;
    EXPECT_EQ(n.text("nu_lote_vertical"), "0000007");
    n.setText("tp_sexo", "F");
    n.post();
    EXPECT_TRUE(n.isNull("nu_lote_vertical"));
    EXPECT_TRUE(n.isNull("nu_lote_horizontal"));

    dm->OperacaoAtual = "Gravação";
    EXPECT_EQ(n.apply(), 0);
    EXPECT_EQ(db.scalar("select concat_ws('|', tp_sexo, coalesce(nu_lote_vertical, 'NULL'),"
                        " coalesce(nu_lote_horizontal, 'NULL')) from dbkorva.tb_notificacao"),
              "F|NULL|NULL");
}

TEST_F(QueryModule, TheNotificationProviderReportsEachWrittenRow) {
    openNotification();
    RecordBuffer& n = dm->ClntDtStNotificacao;
    dm->OperacaoAtual = "Gravação";
    n.setText("tp_sexo", "F");
    n.post();
    n.apply();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].kind, MessageBoxes::Kind::Informacao);
    EXPECT_EQ(boxes.shown()[0].text, "Gravação da Notificação realizada com sucesso.");

    boxes.clearShown();
    dm->OperacaoAtual = "Exclusão";
    n.remove();
    n.apply();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, "Exclusão da Notificação realizada com sucesso.");
    EXPECT_EQ(db.scalar("select count(*) from dbkorva.tb_notificacao"), "0");
}

TEST_F(QueryModule, ARowChangedConcurrentlyShowsTheErrorAndKeepsTheChange) {
    openNotification();
    RecordBuffer& n = dm->ClntDtStNotificacao;
    dm->OperacaoAtual = "Gravação";
    n.setText("tp_sexo", "F");
    n.post();
    db.exec("update dbkorva.tb_notificacao set tp_sexo = 'I'");

    EXPECT_EQ(n.apply(), 1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].kind, MessageBoxes::Kind::Erro);
    EXPECT_EQ(boxes.shown()[0].text, "Erro na Gravação da Notificação");
    EXPECT_EQ(n.changeCount(), 1);
    EXPECT_EQ(n.text("tp_sexo"), "F");
    EXPECT_EQ(db.scalar("select tp_sexo from dbkorva.tb_notificacao"), "I");
}

TEST_F(QueryModule, OtherBuffersApplyWithoutMessages) {
    RecordBuffer& c = dm->ClntDtStConsulta;
    c.setSql({"select * from " + tables[data::Table::Notificacao]});
    c.open();
    c.setText("tp_sexo", "F");
    c.post();
    EXPECT_EQ(c.apply(), 0);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(c.text("nu_lote_vertical"), "0000007");
}

TEST_F(QueryModule, CloseAllClosesEveryBufferAndDropsItsChanges) {
    openNotification();
    dm->ClntDtStNotificacao.setText("tp_sexo", "F");
    dm->ClntDtStUF.open();
    dm->ClntDtStSeleciona.setSql({"select 1 as one"});
    dm->ClntDtStSeleciona.open();

    dm->closeAll();
    for (const RecordBuffer* buffer :
         {&dm->ClntDtStNotificacao, &dm->ClntDtStUF, &dm->ClntDtStSeleciona}) {
        EXPECT_FALSE(buffer->isActive()) << buffer->name().toStdString();
    }
    EXPECT_EQ(dm->ClntDtStNotificacao.changeCount(), 0);
    EXPECT_EQ(db.scalar("select tp_sexo from dbkorva.tb_notificacao"), "M");
}

} // namespace
