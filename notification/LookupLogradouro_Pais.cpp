#include "common/LaunchContext.h"
#include "common/MessageBoxes.h"
#include "data/QueryModule.h"
#include "notification/LikePattern.h"
#include "notification/TFrmModelo.h"

namespace notification {

// Streets come from the locality register, which only some installations keep.
void TFrmModelo::SpdBtnConsultaLogradouroClick(ui::Control*) {
    if (launch_.UsaLocalidade != QLatin1String("1")) {
        return;
    }
    if (CodigoMunicipio.isEmpty()) {
        boxes_.MsgAtencao(QStringLiteral("Favor selecionar o Município!"));
        return;
    }
    placeLookupGrid(*FramSelecionaPrincipal);
    data::RecordBuffer& selecao =
        localityQuery(QStringLiteral(" and cat.no_categoria     <> 'BAIRRO'"));
    if (!CodigoBairro.trimmed().isEmpty()) {
        selecao.addSql(QStringLiteral(" and co_localidade_bairro = :co_localidade_bairro"));
        selecao.setParam(QStringLiteral("co_localidade_bairro"), CodigoBairro);
    }
    if (!NomeLogradouro.trimmed().isEmpty()) {
        selecao.addSql(QStringLiteral(" and no_localidade like :no_localidade"));
        selecao.setParam(QStringLiteral("no_localidade"), likePattern(NomeLogradouro));
        addLikeLowerBound(selecao, QStringLiteral("no_localidade"), NomeLogradouro);
    } else if (!CodigoLogradouro.trimmed().isEmpty()) {
        selecao.addSql(QStringLiteral(" and co_seq_localidade = :co_seq_localidade"));
        selecao.setParam(QStringLiteral("co_seq_localidade"), CodigoLogradouro);
    }
    selecao.addSql(QStringLiteral(" order by no_localidade, co_seq_localidade"));
    openLookup(selecao);
    takeLookupMatch(PlaceKind::Logradouro, *FramSelecionaPrincipal,
                    {QStringLiteral("CÓDIGO"), QStringLiteral("co_seq_localidade"),
                     QStringLiteral("LOCALIDADE"), QStringLiteral("no_localidade")});
}

void TFrmModelo::SpdBtnConsultaPaisClick(ui::Control*) {
    lookupCountry(*FramSelecionaPrincipal);
}

void TFrmModelo::SpdBtnConsultaPaisInvestigacaoClick(ui::Control*) {
    lookupCountry(*FramSelInvestiga);
}

void TFrmModelo::lookupCountry(ui::TFramSeleciona& frame) {
    lookupCodeAndName(PlaceKind::Pais, frame, data::Table::Pais, QStringLiteral("co_seq_pais"),
                      QStringLiteral("no_pais"),
                      {QStringLiteral("CÓDIGO"), QStringLiteral("co_seq_pais"),
                       QStringLiteral("PAÍS"), QStringLiteral("no_pais")});
}

void TFrmModelo::DBEdtCodPaisExit(QObject* Sender) {
    const auto* control = qobject_cast<const ui::Control*>(Sender);
    if (control != nullptr && control->text() == ValorEntrada) {
        return;
    }
    resolveResidencePlace(PlaceKind::Pais, DBEdtCodPais);
}

} // namespace notification
