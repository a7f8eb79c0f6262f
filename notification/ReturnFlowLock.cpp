#include "common/LaunchContext.h"
#include "common/MessageBoxes.h"
#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"

namespace notification {

namespace {

const QString naoContar = QStringLiteral("Registro duplicado - Não contar");

// "3" is another program's mark of a released record.
bool liberadoFluxoRetorno(const QString& fluxo) {
    return fluxo == QLatin1String("1") || fluxo == QLatin1String("3");
}

} // namespace

void TFrmModelo::FormDblClick() {
    SomenteLeitura =
        liberadoFluxoRetorno(dm_.ClntDtStNotificacao.text(QStringLiteral("tp_fluxo_retorno")));
    for (ui::Control* button : {BtBtnSalvar, BtBtnExcluir, BtBtnCancelar}) {
        button->setEnabled(!SomenteLeitura);
    }
    setRecordLocked(SomenteLeitura);

    const QString nivel = LblFluxoRetorno->text();
    DBChckBxFluxoRetorno->setEnabled(!SomenteLeitura && (nivel == QLatin1String("Distrito") ||
                                                         nivel == QStringLiteral("Município")));

    bool isNumber = false;
    if (launch_.NivelAcesso.toInt(&isNumber) == 9 && isNumber) {
        for (ui::Control* button : {BtBtnSalvar, BtBtnExcluir, BtBtnCancelar}) {
            button->setEnabled(false);
        }
        setRecordLocked(true);
    }
}

void TFrmModelo::setRecordLocked(bool locked) {
    const QList<ui::Control*> all = controls();
    for (ui::Control* control : all) {
        switch (control->kind()) {
        case ui::Kind::Edit:
        case ui::Kind::DBEdit:
        case ui::Kind::MaskedEdit:
            control->setReadOnly(locked);
            break;
        case ui::Kind::CheckBox:
            if (const auto* box = dynamic_cast<ui::CheckBox*>(control); box && box->isBound()) {
                control->setReadOnly(locked);
            }
            break;
        case ui::Kind::Memo:
            control->setEnabled(!locked);
            break;
        default:
            break;
        }
    }
}

// The bound box writes its checked value into the record before this handler runs, so the
// record no longer tells a user's check from a stored release. A user's click or space key
// focuses the box; a release arriving with a loaded record does not, and asks nothing.
void TFrmModelo::DBChckBxFluxoRetornoClick() {
    if (CarregandoRegistro || !DBChckBxFluxoRetorno->isChecked() ||
        focused() != DBChckBxFluxoRetorno) {
        return;
    }
    if (!boxes_.MsgConfirmacao(QStringLiteral(
            "Confirma a liberação do caso para o fluxo de retorno?\r\n Se confirmado, não será "
            "possível realizar qualquer alteração/ exclusão da ficha."))) {
        DBChckBxFluxoRetorno->setChecked(false);
    }
}

// As for the return flow, only the user's click asks: a mark arriving with a record (also one
// still on the box from the record before) is the record's own, and "Não" would rewrite it.
void TFrmModelo::DBChckBxDuplicidadeClick() {
    if (CarregandoRegistro || !DBChckBxDuplicidade->isChecked() ||
        focused() != DBChckBxDuplicidade) {
        return;
    }
    bool confirmado = true;
    if (DBChckBxDuplicidade->text() != naoContar) {
        confirmado = boxes_.MsgConfirmacao(QStringLiteral(
            "Confirma marcação do registro para Não Listar? \r\n Se confirmado, o registro "
            "deixará de ser verificado na duplicidade."));
    }
    if (DBChckBxDuplicidade->text() == naoContar) {
        confirmado = boxes_.MsgConfirmacao(QStringLiteral(
            "Confirma marcação do registro para Não Contar? \r\n Se confirmado, o registro "
            "deixará de ser contabilizado em outras rotinas."));
    }
    if (!confirmado) {
        DBChckBxDuplicidade->setChecked(false);
    }
}

void TFrmModelo::Habilita_Controles(bool enabled) {
    for (ui::Control* control : {static_cast<ui::Control*>(PageControl1), ScrollBox2, BtBtnCancelar,
                                 BtBtnSair, BtBtnSalvar, BtBtnExcluir, BtBtnImprimir}) {
        control->setEnabled(enabled);
    }
}

} // namespace notification
