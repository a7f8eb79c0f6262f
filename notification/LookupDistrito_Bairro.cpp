#include "common/LaunchContext.h"
#include "common/MessageBoxes.h"
#include "data/QueryModule.h"
#include "notification/LikePattern.h"
#include "notification/TFrmModelo.h"

namespace notification {

void TFrmModelo::SpdBtnConsultaDistritoClick(ui::Control*) {
    lookupDistrict(*FramSelecionaPrincipal);
}

void TFrmModelo::SpdBtnConsultaDistritoInvestigacaoClick(ui::Control*) {
    lookupDistrict(*FramSelInvestiga);
}

// Districts are kept per system: only this system's are listed. While a stored record loads,
// inactive districts are found too.
void TFrmModelo::lookupDistrict(ui::TFramSeleciona& frame) {
    if (CodigoMunicipio.isEmpty()) {
        boxes_.MsgAtencao(QStringLiteral("Favor selecionar o Município!"));
        return;
    }
    if (NomeDistrito.isEmpty() && CodigoDistrito.isEmpty()) {
        return;
    }
    placeLookupGrid(frame);
    data::RecordBuffer& selecao = beginLookup();
    selecao.setSql({"select co_distrito, no_distrito, co_municipio_ibge from " +
                    dm_.tables()[data::Table::Distrito] +
                    " where 1=1 and co_sistema = :co_sistema"});
    // Without the system's code nothing is found.
    selecao.setParam(QStringLiteral("co_sistema"), launch_.CodigoSistema.isEmpty()
                                                       ? data::Value()
                                                       : data::Value(launch_.CodigoSistema));
    if (!CarregandoRegistro) {
        selecao.addSql(QStringLiteral(" and st_registro_ativo = '1'"));
    }
    selecao.addSql(QStringLiteral("and co_municipio_ibge = :co_municipio_ibge"));
    selecao.setParam(QStringLiteral("co_municipio_ibge"), CodigoMunicipio);
    if (!NomeDistrito.trimmed().isEmpty()) {
        selecao.addSql(QStringLiteral(" and no_distrito LIKE :no_distrito"));
        selecao.setParam(QStringLiteral("no_distrito"), likePattern(NomeDistrito));
    } else if (!CodigoDistrito.trimmed().isEmpty()) {
        selecao.addSql(QStringLiteral(" and co_distrito like :co_distrito"));
        selecao.setParam(QStringLiteral("co_distrito"), likePattern(CodigoDistrito));
    }
    selecao.addSql(QStringLiteral(" ORDER BY no_distrito, co_distrito"));
    openLookup(selecao);
    takeLookupMatch(PlaceKind::Distrito, frame,
                    {QStringLiteral("CÓDIGO"), QStringLiteral("co_distrito"),
                     QStringLiteral("DISTRITO"), QStringLiteral("no_distrito")});
}

void TFrmModelo::SpdBtnConsultaBairroClick(ui::Control* Sender) {
    lookupNeighbourhood(*FramSelecionaPrincipal, Sender);
}

void TFrmModelo::SpdBtnConsultaBairroInvestigacaoClick(ui::Control* Sender) {
    lookupNeighbourhood(*FramSelInvestiga, Sender);
}

void TFrmModelo::lookupNeighbourhood(ui::TFramSeleciona& frame, ui::Control* Sender) {
    if (CodigoMunicipio.isEmpty()) {
        boxes_.MsgAtencao(QStringLiteral("Favor selecionar o Município!"));
        return;
    }
    placeLookupGrid(frame);
    data::RecordBuffer& selecao =
        localityQuery(QStringLiteral(" and cat.no_categoria      = 'BAIRRO'"));
    if (!NomeBairro.trimmed().isEmpty()) {
        selecao.addSql(QStringLiteral(" and no_localidade like :no_localidade"));
        selecao.setParam(QStringLiteral("no_localidade"), likePattern(NomeBairro));
        addLikeLowerBound(selecao, QStringLiteral("no_localidade"), NomeBairro);
    } else if (!CodigoBairro.trimmed().isEmpty()) {
        selecao.addSql(QStringLiteral(" and co_seq_localidade like :co_seq_localidade"));
        selecao.setParam(QStringLiteral("co_seq_localidade"), likePattern(CodigoBairro));
    }
    selecao.addSql(QStringLiteral(" order by no_localidade, co_seq_localidade"));
    openLookup(selecao);
    takeLookupMatch(PlaceKind::Bairro, frame,
                    {QStringLiteral("CÓDIGO"), QStringLiteral("co_seq_localidade"),
                     QStringLiteral("BAIRRO"), QStringLiteral("no_localidade")});
    // "%" only asked for the list; it is no name.
    if (Sender != nullptr && Sender->text() == QLatin1String("%")) {
        Sender->setText(QString());
    }
}

data::RecordBuffer& TFrmModelo::localityQuery(const QString& categoryCondition) {
    data::RecordBuffer& selecao = beginLookup();
    selecao.setSql({"select co_seq_localidade, no_localidade  from " +
                    dm_.tables()[data::Table::Localidade] + " loc , " +
                    dm_.tables()[data::Table::CategoriaLocalidade] + " cat " +
                    " where loc.co_categoria      = cat.co_seq_categoria " + categoryCondition});
    if (!CodigoUF.isEmpty()) {
        selecao.addSql(QStringLiteral(" and loc.co_uf_ibge        = :co_uf_ibge"));
        selecao.setParam(QStringLiteral("co_uf_ibge"), CodigoUF);
    }
    selecao.addSql(QStringLiteral(" and loc.co_municipio_ibge = :co_municipio_ibge"));
    selecao.setParam(QStringLiteral("co_municipio_ibge"), CodigoMunicipio);
    if (!CodigoDistrito.trimmed().isEmpty()) {
        selecao.addSql(QStringLiteral(" and co_distrito_vkr = :co_distrito_vkr"));
        selecao.setParam(QStringLiteral("co_distrito_vkr"), CodigoDistrito);
    }
    return selecao;
}

} // namespace notification
