#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>

namespace data {

// One entry per table of the surveillance database, in the order the catalogue is filled.
enum class Table {
    Sistema,
    Usuario,
    GrupoUsuario,
    UsuarioSistema,
    Municipio,
    Pais,
    Uf,
    EstabelecimentoSaude,
    EstabSaudeDistrito,
    Distrito,
    Regional,
    Localidade,
    CategoriaLocalidade,
    RegionalMunicipio,
    EstatisticaIbge,
    Ocupacao,
    SchemaPrefix, // "dbkorva.": a schema prefix, not a table
    Cid10,
    Agravo,
    Configuracao,
    InvestigaAidsAdulto,
    InvestigaAtendAntirabico,
    InvestigaAidsCrianca,
    DoencaRelacionadaTrabalho,
    ExogenaAgroMarca,
    ExogenaAgroPrincipio,
    Funcao,
    InvestigaAcidenteTrabalho,
    InvestigaAnimalPeconhento,
    InvestigaAtendAntirabico2, // the same table as InvestigaAtendAntirabico
    InvestigaBotulismo,
    InvestigaChagasAguda,
    InvestigaColera,
    InvestigaCoqueluche,
    InvestigaDengue,
    InvestigaDermatose,
    InvestigaDifteria,
    InvestigaEsquistossomose,
    InvestigaFebreNilo,
    InvestigaExantematica,
    InvestigaFebreAmarela,
    InvestigaFebreMaculosa,
    InvestigaFebreTifoide,
    InvestigaGestanteHiv,
    InvestigaGestanteSifilis,
    InvestigaHantavirose,
    InvestigaIntoxicaExogena,
    InvestigaInfluenza,
    InvestigaLeishVisceral,
    InvestigaLeishTegumentar,
    InvestigaLeptospirose,
    InvestigaLerDort,
    InvestigaLta,
    InvestigaMeningite,
    InvestigaPair,
    InvestigaPeste,
    InvestigaPfa,
    InvestigaPneumoconiose,
    InvestigaRaivaHumana,
    InvestigaRotavirus,
    InvestigaRubeolaCongenita,
    InvestigaTetanoAcidental,
    InvestigaTetanoNeonatal,
    InvestigaTuberculose,
    InvestigaTranstornoMental,
    Investigador,
    Notificacao,
    NotificacaoEspelho,
    Inconsistencia,
    Criptografia,
    NotificacaoExclusao,
    NotificacaoExclusaoNeg,
    NotificacaoNegativa,
    Ocupacao2, // the same table as Ocupacao
    InvestigaMatBiologico,
    InvestigaSurtoDta,
    AcompanhaSurtoAgregado,
    InvestigaCancerTrabalho,
    InvestigaHanseniase,
    InvestigaHepatite,
    InvestigaSifilis,
    InvestigaMalaria,
    TransferenciaHorizontal,
    UsuarioKorva,
    Cnae,
    MeningiteBacteria,
    MeningiteEtiologia,
    MeningiteAsseptica,
    MeningiteSorogrupo,
    PadraoConsulta,
    CalendarioEpidemiologico,
    Operacao,
    ControleRecebimento,
    Erro,
    OperacaoAgravo,
    SequenciaOperacao, // a sequence
    UnidNotificadoraExterna,
    AgregaAntiRabico,
    AgregaAntiRabicoData,
    InvestigaViolenciaDom,
    SistemaLocal,
    NotificacaoEpizootia,
    IdentificacaoRemetente,
    LogManutencao,
    EstabSaudeDistritoKorva,
    LogLogin,
    Geocampo,
    Backup,
};

inline constexpr std::size_t tableCount = static_cast<std::size_t>(Table::Backup) + 1;

// The qualified name of every table, through which all SQL text names its tables. Empty until
// CarregaCatalogo has run for a known database kind.
class TableCatalogue {
public:
    // Fills every entry for "POSTGRESQL"; any other kind leaves the entries as they are.
    void CarregaCatalogo(const QString& databaseKind);

    QString operator[](Table table) const;
    QStringList entries() const;

private:
    std::array<QString, tableCount> values_;
};

// The process-wide catalogue.
TableCatalogue& catalogue();

} // namespace data
