#include "common/MessageBoxes.h"
#include "data/QueryModule.h"
#include "notification/LikePattern.h"
#include "notification/TFrmModelo.h"

namespace notification {

// The search order is a name with "%", the unit code, the name, the CNES. While a stored record
// loads, inactive units are found too, so that a unit deactivated later still shows.
void TFrmModelo::SpdBtnConsultaUnidadeClick(ui::Control*) {
    if (CodigoMunicipio.isEmpty()) {
        boxes_.MsgAtencao(QStringLiteral("Favor selecionar o Município!"));
        return;
    }
    placeLookupGrid(*FramSelecionaPrincipal);
    data::RecordBuffer& selecao = beginLookup();
    selecao.setSql({"select co_estabelecimento, ds_estabelecimento, co_cnes from " +
                    dm_.tables()[data::Table::EstabelecimentoSaude] +
                    " where co_municipio_ibge = :co_municipio_ibge"});
    selecao.setParam(QStringLiteral("co_municipio_ibge"), CodigoMunicipio);

    const QString ativos = QStringLiteral("and st_registro_ativo = '1'");
    const auto byName = [&] {
        selecao.addSql(QStringLiteral("and ds_estabelecimento like :ds_estabelecimento"));
        selecao.setParam(QStringLiteral("ds_estabelecimento"), likePattern(NomeUnidade));
        addLikeLowerBound(selecao, QStringLiteral("ds_estabelecimento"), NomeUnidade);
        if (!CarregandoRegistro) {
            selecao.addSql(ativos);
            selecao.addSql(QStringLiteral("order by ds_estabelecimento, co_estabelecimento"));
        }
    };
    const auto byCode = [&](const QString& line, const QString& param, const QString& code) {
        if (!CarregandoRegistro) {
            selecao.addSql(ativos);
        }
        selecao.addSql(line);
        selecao.setParam(param, code);
        selecao.addSql(QStringLiteral("order by co_cnes, co_estabelecimento"));
    };
    if (NomeUnidade.contains(QLatin1Char('%'))) {
        byName();
    } else if (!CodigoUnidade.trimmed().isEmpty()) {
        byCode(QStringLiteral("and co_estabelecimento = :co_estabelecimento"),
               QStringLiteral("co_estabelecimento"), CodigoUnidade);
    } else if (!NomeUnidade.trimmed().isEmpty()) {
        byName();
    } else if (!CodigoCnes.trimmed().isEmpty()) {
        byCode(QStringLiteral("and co_cnes = :co_cnes"), QStringLiteral("co_cnes"), CodigoCnes);
    }
    openLookup(selecao);
    takeLookupMatch(PlaceKind::Unidade, *FramSelecionaPrincipal,
                    {QStringLiteral("CNES"), QStringLiteral("co_cnes"), QStringLiteral("UNIDADE"),
                     QStringLiteral("ds_estabelecimento")});
}

} // namespace notification
