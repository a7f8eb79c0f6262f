#include "data/ReturnFlowLevel.h"

#include "data/QueryModule.h"
#include "data/TableCatalogue.h"

namespace data {

QString NivelFluxoRetorno(TDMConsulta& dm, int unidade, const QString& municipioNotificacao,
                          const QString& municipioResidencia, const QString& distritoResidencia) {
    if (municipioNotificacao != municipioResidencia) {
        return QStringLiteral("Município");
    }

    RecordBuffer& sistema = dm.ClntDtStUsuario;
    sistema.close();
    sistema.setSql({"select co_seq_sistema from " + dm.tables()[Table::Sistema],
                    " where sg_sistema = :sg_sistema"});
    sistema.setParam(QStringLiteral("sg_sistema"), QStringLiteral("KORVA_NET"));
    sistema.open();

    RecordBuffer& distrito = dm.ClntDtStDistrito;
    distrito.close();
    distrito.setSql({"select co_distrito from " + dm.tables()[Table::EstabSaudeDistrito],
                     " where co_estabelecimento  = :co_estabelecimento",
                     "   and co_municipio_ibge   = :co_municipio_ibge",
                     "   and co_sistema          = :co_sistema"});
    distrito.setParam(QStringLiteral("co_estabelecimento"), QString::number(unidade));
    distrito.setParam(QStringLiteral("co_municipio_ibge"), municipioNotificacao);
    distrito.setParam(QStringLiteral("co_sistema"),
                      sistema.value(QStringLiteral("co_seq_sistema")));
    distrito.open();

    const QString distritoUnidade = distrito.text(QStringLiteral("co_distrito"));
    if (!distritoUnidade.isEmpty() && !distritoResidencia.isEmpty() &&
        distritoUnidade != distritoResidencia) {
        return QStringLiteral("Distrito");
    }
    return {};
}

} // namespace data
