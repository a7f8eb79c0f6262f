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
    return lookupCodeAndName(PlaceKind::UF, frame, data::Table::Uf, QStringLiteral("co_uf_ibge"),
                             QStringLiteral("sg_uf"),
                             {QStringLiteral("CÓDIGO IBGE"), QStringLiteral("co_uf_ibge"),
                              QStringLiteral("UF"), QStringLiteral("sg_uf")});
}

bool TFrmModelo::lookupCodeAndName(PlaceKind kind, ui::TFramSeleciona& frame, data::Table table,
                                   const QString& codeColumn, const QString& nameColumn,
                                   const LookupColumns& columns) {
    const auto registers = placeRegisters(kind);
    const QString& name = *registers[0];
    const QString& code = *registers[1];
    placeLookupGrid(frame);
    data::RecordBuffer& selecao = beginLookup();
    selecao.setSql({"select " + codeColumn + ", " + nameColumn + " from " + dm_.tables()[table]});
    if (!name.trimmed().isEmpty()) {
        selecao.addSql(" where " + nameColumn + " like :" + nameColumn);
        selecao.setParam(nameColumn, likePattern(name));
    } else if (!code.trimmed().isEmpty()) {
        selecao.addSql(" where " + codeColumn + " = :" + codeColumn);
        selecao.setParam(codeColumn, code);
    }
    selecao.addSql(" order by " + nameColumn);
    openLookup(selecao);
    return takeLookupMatch(kind, frame, columns);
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

    if (!takeLookupMatch(PlaceKind::Municipio, frame,
                         {QStringLiteral("CÓDIGO IBGE"), QStringLiteral("CO_MUNICIPIO_IBGE"),
                          QStringLiteral("MUNICIPIO"), QStringLiteral("NO_MUNICIPIO")})) {
        return false;
    }
    if (CampoConsulta == QLatin1String("EdtNomeMunicipioNotificacao") ||
        CampoConsulta == QLatin1String("DBEdtCodMunicipioNotificacao")) {
        DBEdtCodMunicipioNotificacao->setText(CodigoMunicipio);
    }
    return true;
}

} // namespace notification
