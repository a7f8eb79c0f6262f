#include "common/LaunchContext.h"
#include "common/MessageBoxes.h"
#include "conclusion/TFrmConclusao.h"

namespace conclusion {

// A zone or a country the base rule refused leads nowhere: the user stays to mend it.
void TFrmConclusao::DBEdtZonaExit() {
    const int shown = boxes_.shownCount();
    TFrmModelo::DBEdtZonaExit();
    if (boxes_.shownCount() != shown) {
        return;
    }
    // Without a country of residence to fill, the zone ends the notification page.
    if (EdtNomePais->isEnabled()) {
        return;
    }
    TabSheet2->setTabVisible(true);
    // A record this window may not write moves on as one being loaded does.
    if (CarregandoRegistro || ModoInvestigacao || !mayWrite()) {
        openInvestigationAtFirstField();
        return;
    }
    const QString cid = lblCodAgravo->text();
    if (cid != QLatin1String("A92.0") && cid != QLatin1String("B01.9")) {
        BtBtnSalvarClick();
    }
}

void TFrmConclusao::EdtNomePaisExit() {
    const int shown = boxes_.shownCount();
    TFrmModelo::EdtNomePaisExit();
    const QString pais = DBEdtCodPais->text();
    if (boxes_.shownCount() != shown || pais.isEmpty() ||
        (pais == QLatin1String("1") && EdtUFResidencia->text().isEmpty())) {
        return;
    }
    static const QStringList neverSavedHere = {"W64", "X29", "B54", "A92.0"};
    if (!CarregandoRegistro && !ModoInvestigacao && mayWrite() &&
        TipoAgravo == QLatin1String("AGUDA") && !neverSavedHere.contains(launch_.CodigoAgravo)) {
        BtBtnSalvarClick();
    } else {
        openInvestigationAtFirstField();
    }
}

} // namespace conclusion
