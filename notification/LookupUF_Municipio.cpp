#include "common/MessageBoxes.h"
#include "data/QueryModule.h"
#include "notification/LikePattern.h"
#include "notification/TFrmModelo.h"

namespace notification {

void TFrmModelo::SpdBtnConsultaUFClick(ui::Control* Sender) {
    if (lookupUF(*FramSelecionaPrincipal) && Sender == EdtUFResidencia) {
        // A Brazilian federal unit makes the residence Brazilian.
        DBEdtCodPais->setText(QStringLiteral("1"));
        DBEdtCodPaisExit(this);
    }
}

void TFrmModelo::SpdBtnConsultaUFInvestigacaoClick(ui::Control*) {
    lookupUF(*FramSelInvestiga);
}

bool TFrmModelo::lookupUF(ui::TFramSeleciona& frame) {
    placeLookupGrid(frame);
    data::RecordBuffer& selecao = beginLookup();
    selecao.setSql({"select co_uf_ibge, sg_uf from " + dm_.tables()[data::Table::Uf]});
    if (!SiglaUF.trimmed().isEmpty()) {
        selecao.addSql(QStringLiteral("where sg_uf like :sg_uf"));
        selecao.setParam(QStringLiteral("sg_uf"), likePattern(SiglaUF));
    } else if (!CodigoUF.trimmed().isEmpty()) {
        selecao.addSql(QStringLiteral("where co_uf_ibge = :co_uf_ibge"));
        selecao.setParam(QStringLiteral("co_uf_ibge"), CodigoUF);
    }
    selecao.addSql(QStringLiteral("order by sg_uf"));
    openLookup(selecao);

    if (selecao.rowCount() == 1) {
        SiglaUF = selecao.text(1);
        CodigoUF = selecao.text(0);
        return true;
    }
    if (!CarregandoRegistro) {
        showLookupGrid(frame, QStringLiteral("CÓDIGO IBGE"), QStringLiteral("co_uf_ibge"),
                       QStringLiteral("UF"), QStringLiteral("sg_uf"));
    }
    return false;
}

void TFrmModelo::SpdBtnConsultaMunicipioClick(ui::Control*) {
    if (lookupMunicipality(*FramSelecionaPrincipal) && !CarregandoRegistro) {
        TFrmModelo::FramSelecionaPrincipalDBGrdSelecionaExit();
    }
}

void TFrmModelo::SpdBtnConsultaMunicipioInvestigacaoClick(ui::Control*) {
    if (lookupMunicipality(*FramSelInvestiga) && !CarregandoRegistro) {
        FramSelInvestigaDBGrdSelecionaExit();
    }
}

bool TFrmModelo::lookupMunicipality(ui::TFramSeleciona& frame) {
    if (CodigoUF.isEmpty()) {
        boxes_.MsgAtencao(QStringLiteral("Favor selecionar a UF!"));
        return false;
    }
    placeLookupGrid(frame);
    data::RecordBuffer& selecao = beginLookup();
    selecao.setSql({"select co_municipio_ibge, no_municipio, co_uf_ibge from " +
                        dm_.tables()[data::Table::Municipio] + " where 1=1",
                    QStringLiteral("and co_uf_ibge = :co_uf_ibge")});
    selecao.setParam(QStringLiteral("co_uf_ibge"), CodigoUF);
    // The name wins over the code whenever both are filled.
    if (!NomeMunicipio.isEmpty()) {
        if (!NomeMunicipio.trimmed().isEmpty()) {
            selecao.addSql(QStringLiteral("and no_municipio like :no_municipio"));
            selecao.setParam(QStringLiteral("no_municipio"), likePattern(NomeMunicipio));
        }
        selecao.addSql(QStringLiteral("order by no_municipio"));
    } else {
        if (!CodigoMunicipio.trimmed().isEmpty()) {
            selecao.addSql(QStringLiteral("and co_municipio_ibge like :co_municipio_ibge"));
            selecao.setParam(QStringLiteral("co_municipio_ibge"), likePattern(CodigoMunicipio));
        }
        selecao.addSql(QStringLiteral("order by co_municipio_ibge"));
    }
    openLookup(selecao);

    if (selecao.rowCount() == 1) {
        NomeMunicipio = selecao.text(1);
        CodigoMunicipio = selecao.text(0);
        if (CampoConsulta == QLatin1String("EdtNomeMunicipioNotificacao") ||
            CampoConsulta == QLatin1String("DBEdtCodMunicipioNotificacao")) {
            DBEdtCodMunicipioNotificacao->setText(CodigoMunicipio);
        }
        return true;
    }
    if (!CarregandoRegistro) {
        showLookupGrid(frame, QStringLiteral("CÓDIGO IBGE"), QStringLiteral("CO_MUNICIPIO_IBGE"),
                       QStringLiteral("MUNICIPIO"), QStringLiteral("NO_MUNICIPIO"));
    }
    return false;
}

} // namespace notification
