#include "common/LaunchContext.h"
#include "data/QueryModule.h"
#include "notification/Diseases.h"
#include "notification/TFrmModelo.h"

namespace notification {

namespace {

// Diseases without a return flow.
const QStringList semFluxoRetorno = {"Y96",   "Z20.9", "C80", "L98.9", "Z57.9",
                                     "H83.3", "J64",   "F99", "A30.9", "A16.9"};

} // namespace

void TFrmModelo::FormShow() {
    Saindo = false;
    lblNomeAgravo->setLeft(63);
    readConfiguration();
    FramSelecionaPrincipal->DBGrdSeleciona.setBuffer(&dm_.ClntDtStSeleciona);
    FramSelInvestiga->DBGrdSeleciona.setBuffer(&dm_.ClntDtStSeleciona);
    if (!common::runLaunchCheck(launchArguments_, launch_, boxes_)) {
        requestTerminate();
        return;
    }
    prepareDisease();
    applyMode();
    imgNotificacao->setPicture(QStringLiteral("Notificacao.bmp"));
}

void TFrmModelo::readConfiguration() {
    data::RecordBuffer& selecao = dm_.ClntDtStSeleciona;
    selecao.close();
    selecao.setSql({"select co_municipio_notificacao, st_localidade from " +
                    dm_.tables()[data::Table::Configuracao]});
    selecao.open();
    launch_.UsaLocalidade = selecao.text(QStringLiteral("st_localidade"));
    MunicipioInstalacao = selecao.text(QStringLiteral("co_municipio_notificacao"));
    DBEdtCodLogradouro->setEnabled(launch_.UsaLocalidade == QLatin1String("1"));
}

void TFrmModelo::prepareDisease() {
    data::RecordBuffer& selecao = dm_.ClntDtStSeleciona;
    selecao.close();
    selecao.setSql({"select co_cid, no_agravo, tp_agravo, tp_esfera_notificacao from " +
                    dm_.tables()[data::Table::Agravo] + " where co_cid = :co_cid"});
    selecao.setParam(QStringLiteral("co_cid"), launch_.CodigoAgravo);
    selecao.open();

    const QString cid = selecao.text(QStringLiteral("co_cid"));
    lblNomeAgravo->setText(selecao.text(QStringLiteral("no_agravo")));
    lblCodAgravo->setText(cid);
    CidAgravo = cid;
    EsferaNotificacao = selecao.text(QStringLiteral("tp_esfera_notificacao"));

    const QString tipo = selecao.text(QStringLiteral("tp_agravo"));
    if (tipo == QLatin1String("1")) {
        LblDataSintomas->setText(QStringLiteral("Data de Primeiros Sintomas"));
        LblSemanaEpiPrimeirosSintomas->setText(QStringLiteral("Primeiros Sintomas"));
        TipoAgravo = QStringLiteral("AGUDA");
    } else if (tipo == QLatin1String("2")) {
        LblDataSintomas->setText(QStringLiteral("Data de Diagnóstico"));
        LblSemanaEpiPrimeirosSintomas->setText(QStringLiteral("Diagnóstico"));
        TipoAgravo = QStringLiteral("CRONICA");
    }
    if (cid == QLatin1String("Y96") || cid == QLatin1String("Z20.9")) {
        LblDataSintomas->setText(QStringLiteral("Data do Acidente"));
        LblSemanaEpiPrimeirosSintomas->setText(QStringLiteral("Acidente"));
    } else if (cid == QLatin1String("W64")) {
        LblDataSintomas->setText(QStringLiteral("Data de Atendimento"));
        LblSemanaEpiPrimeirosSintomas->setText(QStringLiteral("Atendimento"));
    }
    // The date is read out by the caption the disease gives it.
    DBEdtDataSintomas->setAccessibleName(LblDataSintomas->text());

    DBEdtGestante->setEnabled(!semGestanteEscolaridade(cid));
    DBEdtEscolaridade->setEnabled(!semGestanteEscolaridade(cid));
    DBChckBxFluxoRetorno->setVisible(!semFluxoRetorno.contains(launch_.CodigoAgravo));
}

void TFrmModelo::applyMode() {
    const QString modo = launch_.ModoOperacao.toUpper();
    if (modo == QLatin1String("EDIT")) {
        // The conclusion form loads the launched record afterwards.
        CarregandoRegistro = true;
        for (ui::Control* key : {DBEdtNumeroNotificacao, DBEdtDataNotificacao,
                                 EdtNomeMunicipioNotificacao, DBEdtCodMunicipioNotificacao}) {
            key->setEnabled(false);
        }
        if (Importado != QLatin1String("1")) {
            for (ui::Control* unit :
                 {EdtNomeUnidadeNotificacao, EdtCodCnes, DBEdtCodUnidadeNotificacao, Editus}) {
                unit->setEnabled(false);
            }
        }
    } else if (modo == QLatin1String("APPEND")) {
        CarregandoRegistro = false;
        Nova_Notificacao();
        PageControl1->setActivePage(*TabSheet1);
        setFocus(*DBEdtNumeroNotificacao);
    }
}

} // namespace notification
