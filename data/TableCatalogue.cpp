#include "data/TableCatalogue.h"

#include <cstddef>

namespace data {

namespace {

struct Entry {
    Table table;
    const char* value;
};

constexpr std::array<Entry, tableCount> postgresql{{
    {Table::Sistema, "dbzudo.tb_sistema"},
    {Table::Usuario, "dbzudo.tb_usuario"},
    {Table::GrupoUsuario, "dbzudo.rl_grupo_usuario"},
    {Table::UsuarioSistema, "dbzudo.rl_usuario_sistema"},
    {Table::Municipio, "dbgeral.tb_municipio"},
    {Table::Pais, "dbgeral.tb_pais"},
    {Table::Uf, "dbgeral.tb_uf"},
    {Table::EstabelecimentoSaude, "dblocalidade.tb_estabelecimento_saude"},
    {Table::EstabSaudeDistrito, "dblocalidade.rl_estab_saude_distrito"},
    {Table::Distrito, "dblocalidade.tb_distrito_vkr"},
    {Table::Regional, "dblocalidade.tb_regional_vkr"},
    {Table::Localidade, "dblocalidade.tb_localidade"},
    {Table::CategoriaLocalidade, "dblocalidade.tb_categoria_localidade"},
    {Table::RegionalMunicipio, "dblocalidade.rl_regional_municipio_vkr"},
    {Table::EstatisticaIbge, "dblocalidade.tb_estatistica_ibge"},
    {Table::Ocupacao, "dblocalidade.tb_ocupacao"},
    {Table::SchemaPrefix, "dbkorva."},
    {Table::Cid10, "dbgeral.tb_cid10"},
    {Table::Agravo, "dbkorva.tb_agravo"},
    {Table::Configuracao, "dbkorva.tb_configuracao"},
    {Table::InvestigaAidsAdulto, "dbkorva.tb_investiga_aids_adulto"},
    {Table::InvestigaAtendAntirabico, "dbkorva.tb_investiga_atend_antirabico"},
    {Table::InvestigaAidsCrianca, "dbkorva.tb_investiga_aids_crianca"},
    {Table::DoencaRelacionadaTrabalho, "dbkorva.tb_doenca_relacionada_trabalho"},
    {Table::ExogenaAgroMarca, "dbkorva.tb_exogena_agro_marca"},
    {Table::ExogenaAgroPrincipio, "dbkorva.tb_exogena_agro_principio"},
    {Table::Funcao, "dbkorva.tb_funcao"},
    {Table::InvestigaAcidenteTrabalho, "dbkorva.tb_investiga_acidente_trabalho"},
    {Table::InvestigaAnimalPeconhento, "dbkorva.tb_investiga_animal_peconhento"},
    {Table::InvestigaAtendAntirabico2, "dbkorva.tb_investiga_atend_antirabico"},
    {Table::InvestigaBotulismo, "dbkorva.tb_investiga_botulismo"},
    {Table::InvestigaChagasAguda, "dbkorva.tb_investiga_chagas_aguda"},
    {Table::InvestigaColera, "dbkorva.tb_investiga_colera"},
    {Table::InvestigaCoqueluche, "dbkorva.tb_investiga_coqueluche"},
    {Table::InvestigaDengue, "dbkorva.tb_investiga_dengue"},
    {Table::InvestigaDermatose, "dbkorva.tb_investiga_dermatose"},
    {Table::InvestigaDifteria, "dbkorva.tb_investiga_difteria"},
    {Table::InvestigaEsquistossomose, "dbkorva.tb_investiga_esquistossomose"},
    {Table::InvestigaFebreNilo, "dbkorva.tb_investiga_febre_nilo"},
    {Table::InvestigaExantematica, "dbkorva.tb_investiga_exantematica"},
    {Table::InvestigaFebreAmarela, "dbkorva.tb_investiga_febre_amarela"},
    {Table::InvestigaFebreMaculosa, "dbkorva.tb_investiga_febre_maculosa"},
    {Table::InvestigaFebreTifoide, "dbkorva.tb_investiga_febre_tifoide"},
    {Table::InvestigaGestanteHiv, "dbkorva.tb_investiga_gestante_hiv"},
    {Table::InvestigaGestanteSifilis, "dbkorva.tb_investiga_gestante_sifilis"},
    {Table::InvestigaHantavirose, "dbkorva.tb_investiga_hantavirose"},
    {Table::InvestigaIntoxicaExogena, "dbkorva.tb_investiga_intoxica_exogena"},
    {Table::InvestigaInfluenza, "dbkorva.tb_investiga_influenza"},
    {Table::InvestigaLeishVisceral, "dbkorva.tb_investiga_leish_visceral"},
    {Table::InvestigaLeishTegumentar, "dbkorva.tb_investiga_leish_tegumentar"},
    {Table::InvestigaLeptospirose, "dbkorva.tb_investiga_leptospirose"},
    {Table::InvestigaLerDort, "dbkorva.tb_investiga_ler_dort"},
    {Table::InvestigaLta, "dbkorva.tb_investiga_lta"},
    {Table::InvestigaMeningite, "dbkorva.tb_investiga_meningite"},
    {Table::InvestigaPair, "dbkorva.tb_investiga_pair"},
    {Table::InvestigaPeste, "dbkorva.tb_investiga_peste"},
    {Table::InvestigaPfa, "dbkorva.tb_investiga_pfa"},
    {Table::InvestigaPneumoconiose, "dbkorva.tb_investiga_pneumoconiose"},
    {Table::InvestigaRaivaHumana, "dbkorva.tb_investiga_raiva_humana"},
    {Table::InvestigaRotavirus, "dbkorva.tb_investiga_rotavirus"},
    {Table::InvestigaRubeolaCongenita, "dbkorva.tb_investiga_rubeola_congenita"},
    {Table::InvestigaTetanoAcidental, "dbkorva.tb_investiga_tetano_acidental"},
    {Table::InvestigaTetanoNeonatal, "dbkorva.tb_investiga_tetano_neonatal"},
    {Table::InvestigaTuberculose, "dbkorva.tb_investiga_tuberculose"},
    {Table::InvestigaTranstornoMental, "dbkorva.tb_investiga_transtorno_mental"},
    {Table::Investigador, "dbkorva.tb_investigador"},
    {Table::Notificacao, "dbkorva.tb_notificacao"},
    {Table::NotificacaoEspelho, "dbkorva.tb_notificacao_espelho"},
    {Table::Inconsistencia, "dbkorva.tb_inconsistencia"},
    {Table::Criptografia, "dbkorva.tb_criptografia"},
    {Table::NotificacaoExclusao, "dbkorva.tb_notificacao_exclusao"},
    {Table::NotificacaoExclusaoNeg, "dbkorva.tb_notificacao_exclusao_neg"},
    {Table::NotificacaoNegativa, "dbkorva.tb_notificacao_negativa"},
    {Table::Ocupacao2, "dblocalidade.tb_ocupacao"},
    {Table::InvestigaMatBiologico, "dbkorva.tb_investiga_mat_biologico"},
    {Table::InvestigaSurtoDta, "dbkorva.tb_investiga_surto_dta"},
    {Table::AcompanhaSurtoAgregado, "dbkorva.tb_acompanha_surto_agregado"},
    {Table::InvestigaCancerTrabalho, "dbkorva.tb_investiga_cancer_trabalho"},
    {Table::InvestigaHanseniase, "dbkorva.tb_investiga_hanseniase"},
    {Table::InvestigaHepatite, "dbkorva.tb_investiga_hepatite"},
    {Table::InvestigaSifilis, "dbkorva.tb_investiga_sifilis"},
    {Table::InvestigaMalaria, "dbkorva.tb_investiga_malaria"},
    {Table::TransferenciaHorizontal, "dbkorva.tb_transferencia_horizontal"},
    {Table::UsuarioKorva, "dbkorva.tb_usuario_korva"},
    {Table::Cnae, "dbkorva.tb_cnae"},
    {Table::MeningiteBacteria, "dbkorva.tb_meningite_bacteria"},
    {Table::MeningiteEtiologia, "dbkorva.tb_meningite_etiologia"},
    {Table::MeningiteAsseptica, "dbkorva.tb_meningite_asseptica"},
    {Table::MeningiteSorogrupo, "dbkorva.tb_meningite_sorogrupo"},
    {Table::PadraoConsulta, "dbkorva.tb_padrao_consulta"},
    {Table::CalendarioEpidemiologico, "dbkorva.tm_calendario_epidemiologico"},
    {Table::Operacao, "dbkorva.tb_operacao"},
    {Table::ControleRecebimento, "dbtelmar.tb_controle_recebimento"},
    {Table::Erro, "dbtelmar.tb_erro"},
    {Table::OperacaoAgravo, "dbkorva.rl_operacao_agravo"},
    {Table::SequenciaOperacao, "dbkorva.sq_operacao"},
    {Table::UnidNotificadoraExterna, "dbkorva.tb_unid_notificadora_externa"},
    {Table::AgregaAntiRabico, "dbkorva.tb_agrega_anti_rabico"},
    {Table::AgregaAntiRabicoData, "dbkorva.tb_agrega_anti_rabico_data"},
    {Table::InvestigaViolenciaDom, "dbkorva.tb_investiga_violencia_dom"},
    {Table::SistemaLocal, "dbtelmar.tb_sistema_local"},
    {Table::NotificacaoEpizootia, "dbkorva.tb_notificacao_epizootia"},
    {Table::IdentificacaoRemetente, "dbtelmar.tb_identificacao_remetente"},
    {Table::LogManutencao, "dbkorva.tb_log_manutencao"},
    {Table::EstabSaudeDistritoKorva, "dbkorva.tb_estab_saude_distrito"},
    {Table::LogLogin, "dbkorva.tm_log_login"},
    {Table::Geocampo, "dbkorva.tb_geocampo"},
    {Table::Backup, "public.tb_backup"},
}};

constexpr bool inEnumOrder() {
    for (std::size_t i = 0; i < postgresql.size(); ++i) {
        if (static_cast<std::size_t>(postgresql[i].table) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inEnumOrder(), "every entry sits at its own enumerator's position");

} // namespace

void TableCatalogue::CarregaCatalogo(const QString& databaseKind) {
    if (databaseKind != QLatin1String("POSTGRESQL")) {
        return;
    }
    for (const Entry& entry : postgresql) {
        values_[static_cast<std::size_t>(entry.table)] = QString::fromLatin1(entry.value);
    }
}

QString TableCatalogue::operator[](Table table) const {
    return values_.at(static_cast<std::size_t>(table));
}

QStringList TableCatalogue::entries() const {
    return {values_.begin(), values_.end()};
}

TableCatalogue& catalogue() {
    static TableCatalogue instance;
    return instance;
}

} // namespace data
