#include "common/MessageBoxes.h"
#include "conclusion/TFrmConclusao.h"
#include "data/QueryModule.h"
#include "ui/Services.h"
#include "ui/Timer.h"

#include <QScopedValueRollback>

namespace conclusion {

namespace {

using State = data::RecordBuffer::State;

// Editing, inserting, or holding a posted change that the database refused: what the user asked
// to keep is not stored yet.
bool holdsUnsaved(const data::RecordBuffer& buffer) {
    return buffer.state() == State::Edit || buffer.state() == State::Insert ||
           buffer.changeCount() > 0;
}

} // namespace

bool TFrmConclusao::recordUnsaved() const {
    return holdsUnsaved(dm_.ClntDtStNotificacao) || holdsUnsaved(dm_.ClntDtStInvestigacao);
}

bool TFrmConclusao::offersToSave() const {
    return mayWrite() && BtBtnSalvar->isEnabled() && recordUnsaved();
}

void TFrmConclusao::BtBtnSalvarClick() {
    // The save moves the focus off the field; a last field's exit rule must not start it again.
    if (selectionGridVisible() || saving_ || !mayWrite()) {
        return;
    }
    const QScopedValueRollback<bool> saving(saving_, true);
    // The field's own rule first; what it leaves is what the checks below see and what is stored.
    if (!leaveFieldBeforeSaving()) {
        return;
    }
    if (!ModoInvestigacao) {
        // A save that did not complete asks nothing: either answer would drop the record.
        if (saveNotification() != SaveOutcome::Stored || Saindo || !BtBtnSalvar->isEnabled()) {
            return;
        }
        if (boxes_.MsgConfirmacao(QStringLiteral("Deseja fazer a investigação do caso?"))) {
            TabSheet1->setTabVisible(true);
            TabSheet2->setTabVisible(true);
            ModoInvestigacao = true;
            Abre_Investigacao();
            PageControl1->setActivePage(*TabSheet2);
            setFocus(*DBdtDataInvestigacao);
            return;
        }
        askForNextNotification();
        return;
    }

    if (!Valida_Conclusao() || !holdsUnsaved(dm_.ClntDtStNotificacao)) {
        return;
    }
    const SaveOutcome outcome = saveNotification();
    if (outcome != SaveOutcome::Stored) {
        // Refused by the database: the user goes on where the conclusion was typed. A refusal of
        // the notification's own checks has shown its field instead.
        if (outcome == SaveOutcome::Refused) {
            PageControl1->setActivePage(*TabSheet2);
        }
        return;
    }
    if (Saindo) {
        requestTerminate();
        return;
    }
    askForNextNotification();
}

void TFrmConclusao::askForNextNotification() {
    if (boxes_.MsgConfirmacao(
            QStringLiteral("Deseja incluir uma nova notificação deste agravo?"))) {
        startNextNotification();
    } else {
        requestTerminate();
    }
}

void TFrmConclusao::startNextNotification() {
    TabSheet1->setTabVisible(true);
    TabSheet2->setTabVisible(false);
    Nova_Notificacao();
    if (dm_.ClntDtStNotificacao.state() == State::Insert &&
        lblCodAgravo->text() == QLatin1String("B01.9")) {
        Timer1->setEnabled(true);
    }
    PageControl1->setActivePage(*TabSheet1);
    setFocus(*DBEdtNumeroNotificacao);
}

bool TFrmConclusao::Valida_Conclusao() {
    PageControl1->setActivePage(*TabSheet2);
    const auto refuseOnPage = [this](const QString& warning, ui::Control& field) {
        warnOnInvestigationPage(warning, field);
        return false;
    };

    if (!ui::CampoObrigatorio(*DBdtDataInvestigacao, QStringLiteral("Data de Investigação"),
                              boxes_)) {
        return false;
    }
    for (ui::Edit* date : {DBdtDataInvestigacao, DBdtDataEncerramento, DBdtDataObito}) {
        if (refuseDateOutOfOrder(*date)) {
            return false;
        }
    }

    const bool confirmado = DBdtClassificacaoFinal->text() == QLatin1String("1");
    if (confirmado &&
        !ui::CampoObrigatorio(*DBdtCasoAutoctone,
                              QStringLiteral("o caso é autóctone do municipio de residência?"),
                              boxes_)) {
        return false;
    }
    if (!confirmado || !placeIsEntered(DBdtCasoAutoctone->text()) ||
        FramSelInvestiga->isVisible()) {
        return true;
    }
    const QString pais = DBdtCodPaisInfeccao->text();
    if (EdtNomePaisInfeccao->text().trimmed().isEmpty()) {
        return refuseOnPage(QStringLiteral("O País de Conclusão é de preenchimento obrigatório!"),
                            *EdtNomeUFInfeccao);
    }
    if ((pais == QLatin1String("1") || pais.isEmpty()) &&
        EdtNomeUFInfeccao->text().trimmed().isEmpty()) {
        return refuseOnPage(
            QStringLiteral("A Unidade Federativa de Conclusão é de preenchimento obrigatório!"),
            *EdtNomeUFInfeccao);
    }
    if (pais == QLatin1String("1") && DBdtCodMunicipioInfeccao->text().trimmed().isEmpty()) {
        return refuseOnPage(QStringLiteral("O campo município do local provável de infecção é de "
                                           "preenchimento obrigatório!"),
                            *EdtNomeMunicipioInfeccao);
    }
    return true;
}

} // namespace conclusion
