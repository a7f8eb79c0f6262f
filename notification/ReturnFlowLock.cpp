#include "common/LaunchContext.h"
#include "common/MessageBoxes.h"
#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"

namespace notification {

namespace {

const QString naoContar = QStringLiteral("Registro duplicado - Não contar");

} // namespace

// Decided afresh from the record as it stands on the form, and shown.
void TFrmModelo::FormDblClick() {
    const data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
    access = accessFor(notificacao.isActive() && !notificacao.isEmpty()
                           ? notificacao.text(QStringLiteral("tp_fluxo_retorno"))
                           : QString());
    showRecordAccess();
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
    enableTopRow({PageControl1, ScrollBox2}, enabled);
}

} // namespace notification
