#include "common/MessageBoxes.h"
#include "conclusion/TFrmConclusao.h"
#include "data/QueryModule.h"

#include <QScopedValueRollback>

namespace conclusion {

void TFrmConclusao::BtBtnCancelarClick() {
    if (selectionGridVisible() || !mayWrite()) {
        return;
    }
    if (dm_.ClntDtStInvestigacao.isActive()) {
        dm_.ClntDtStInvestigacao.cancel();
    }
    for (ui::Edit* box : {EdtNomeUFInfeccao, EdtNomePaisInfeccao, DBdtNomeDistritoInfeccao,
                          DBdtNomeBairroInfeccao}) {
        box->setText(QString());
    }
    TFrmModelo::BtBtnCancelarClick();
    TabSheet2->setTabVisible(false);
    LblFluxoRetorno->setText(QString());
}

void TFrmConclusao::BtBtnExcluirClick() {
    if (!selectionGridVisible()) {
        TFrmModelo::BtBtnExcluirClick();
    }
}

void TFrmConclusao::BtBtnImprimirClick() {
    if (!selectionGridVisible()) {
        TFrmModelo::BtBtnImprimirClick();
    }
}

// The leaving sequence. A request to end the module lets it run on to its end; only a save on
// the way out that did not complete stops it, and then nothing ends: the window stays open with
// the record as typed.
void TFrmConclusao::BtBtnSairClick() {
    const QScopedValueRollback<bool> leaving(leaving_, true);
    keptOpen_ = false;
    // Requested once the save question is settled, so that a failed save ends nothing.
    bool endModule = false;
    if (lblCodAgravo->text() == QLatin1String("A92.0")) {
        Saindo = true;
        endModule = true;
    }
    if (selectionGridVisible()) {
        endModule = true;
    } else if (offersToSave()) {
        if (boxes_.MsgConfirmacao(QStringLiteral("Deseja salvar a ficha?"))) {
            Saindo = true;
            BtBtnSalvarClick();
            if (recordUnsaved()) {
                // The user stays to mend the record: the form is no longer being left.
                Saindo = false;
                keptOpen_ = true;
                return;
            }
        } else {
            endModule = true;
        }
    } else {
        endModule = true;
    }
    if (endModule) {
        requestTerminate();
    }
    TFrmModelo::BtBtnSairClick();
}

// The close box, Alt+F4 and the window manager leave as Sair does, once; the window stays open
// when a save on the way out did not complete. The close that Sair itself makes goes through.
void TFrmConclusao::FormCloseQuery(bool& CanClose) {
    if (leaving_) {
        return;
    }
    BtBtnSairClick();
    CanClose = !keptOpen_;
}

} // namespace conclusion
