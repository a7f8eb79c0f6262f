#include "data/TableCatalogue.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using data::Table;
using data::TableCatalogue;

TableCatalogue loaded() {
    TableCatalogue c;
    c.CarregaCatalogo("POSTGRESQL");
    return c;
}

TEST(TableCatalogue, EmptyUntilLoadedForPostgresql) {
    TableCatalogue c;
    EXPECT_EQ(c[Table::Notificacao], "");
    c.CarregaCatalogo("ORACLE");
    c.CarregaCatalogo("postgresql");
    const QStringList entries = c.entries();
    EXPECT_EQ(entries.size(), 108);
    for (const QString& e : entries) {
        EXPECT_TRUE(e.isEmpty()) << e.toStdString();
    }
}

TEST(TableCatalogue, RoleNamesReadTheirTables) {
    const TableCatalogue c = loaded();
    const struct {
        Table table;
        const char* value;
    } cases[] = {
        {Table::Sistema, "dbzudo.tb_sistema"},
        {Table::EstabSaudeDistrito, "dblocalidade.rl_estab_saude_distrito"},
        {Table::Uf, "dbgeral.tb_uf"},
        {Table::Municipio, "dbgeral.tb_municipio"},
        {Table::Pais, "dbgeral.tb_pais"},
        {Table::EstabelecimentoSaude, "dblocalidade.tb_estabelecimento_saude"},
        {Table::Distrito, "dblocalidade.tb_distrito_vkr"},
        {Table::Localidade, "dblocalidade.tb_localidade"},
        {Table::CategoriaLocalidade, "dblocalidade.tb_categoria_localidade"},
        {Table::Agravo, "dbkorva.tb_agravo"},
        {Table::Configuracao, "dbkorva.tb_configuracao"},
        {Table::Notificacao, "dbkorva.tb_notificacao"},
        {Table::NotificacaoNegativa, "dbkorva.tb_notificacao_negativa"},
        {Table::NotificacaoExclusaoNeg, "dbkorva.tb_notificacao_exclusao_neg"},
        {Table::NotificacaoExclusao, "dbkorva.tb_notificacao_exclusao"},
        {Table::MeningiteBacteria, "dbkorva.tb_meningite_bacteria"},
        {Table::MeningiteEtiologia, "dbkorva.tb_meningite_etiologia"},
        {Table::MeningiteAsseptica, "dbkorva.tb_meningite_asseptica"},
        {Table::Backup, "public.tb_backup"},
        {Table::EstabSaudeDistritoKorva, "dbkorva.tb_estab_saude_distrito"},
        {Table::SistemaLocal, "dbtelmar.tb_sistema_local"},
    };
    for (const auto& c2 : cases) {
        EXPECT_EQ(c[c2.table], c2.value);
    }
}

TEST(TableCatalogue, SharedTablesAppearUnderBothEntries) {
    const TableCatalogue c = loaded();
    EXPECT_EQ(c[Table::Ocupacao], "dblocalidade.tb_ocupacao");
    EXPECT_EQ(c[Table::Ocupacao2], "dblocalidade.tb_ocupacao");
    EXPECT_EQ(c[Table::InvestigaAtendAntirabico], "dbkorva.tb_investiga_atend_antirabico");
    EXPECT_EQ(c[Table::InvestigaAtendAntirabico2], "dbkorva.tb_investiga_atend_antirabico");
}

TEST(TableCatalogue, SchemaPrefixEndsWithAPointAndNamesNoTable) {
    EXPECT_EQ(loaded()[Table::SchemaPrefix], "dbkorva.");
}

TEST(TableCatalogue, EntriesFollowTheCatalogueOrder) {
    QStringList entries = loaded().entries();
    ASSERT_EQ(entries.size(), 108);
    EXPECT_EQ(entries.first(), "dbzudo.tb_sistema");
    EXPECT_EQ(entries.at(15), "dblocalidade.tb_ocupacao");
    EXPECT_EQ(entries.at(16), "dbkorva.");
    EXPECT_EQ(entries.at(29), "dbkorva.tb_investiga_atend_antirabico");
    EXPECT_EQ(entries.at(66), "dbkorva.tb_notificacao");
    EXPECT_EQ(entries.at(73), "dblocalidade.tb_ocupacao");
    EXPECT_EQ(entries.at(95), "dbkorva.sq_operacao");
    EXPECT_EQ(entries.last(), "public.tb_backup");
    EXPECT_EQ(entries.removeDuplicates(), 2);
}

TEST(TableCatalogue, EveryTableIsALowerCaseQualifiedName) {
    const QRegularExpression qualified(
        "^(dbkorva|dbgeral|dblocalidade|dbzudo|dbtelmar|public)\\.[a-z][a-z0-9_]*$");
    for (const QString& e : loaded().entries()) {
        if (e != "dbkorva.") {
            EXPECT_TRUE(qualified.match(e).hasMatch()) << e.toStdString();
        }
    }
}

TEST(TableCatalogue, ProcessWideCatalogueIsOneObject) {
    data::catalogue().CarregaCatalogo("POSTGRESQL");
    EXPECT_EQ(&data::catalogue(), &data::catalogue());
    EXPECT_EQ(data::catalogue()[Table::Configuracao], "dbkorva.tb_configuracao");
}

} // namespace
