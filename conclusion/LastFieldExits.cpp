#include "common/LaunchContext.h"
#include "conclusion/TFrmConclusao.h"

namespace conclusion {

void TFrmConclusao::DBEdtZonaExit() {
    TFrmModelo::DBEdtZonaExit();
    // Without a country of residence to fill, the zone ends the notification page.
    if (EdtNomePais->isEnabled()) {
        return;
    }
    TabSheet2->setTabVisible(true);
    if (CarregandoRegistro || ModoInvestigacao) {
        openInvestigationAtFirstField();
        return;
    }
    const QString cid = lblCodAgravo->text();
    if (cid != QLatin1String("A92.0") && cid != QLatin1String("B01.9")) {
        BtBtnSalvarClick();
    }
}

void TFrmConclusao::EdtNomePaisExit() {
    TFrmModelo::EdtNomePaisExit();
    const QString pais = DBEdtCodPais->text();
    if (pais.isEmpty() || (pais == QLatin1String("1") && EdtUFResidencia->text().isEmpty())) {
        return;
    }
    static const QStringList neverSavedHere = {"W64", "X29", "B54", "A92.0"};
    if (!CarregandoRegistro && !ModoInvestigacao && TipoAgravo == QLatin1String("AGUDA") &&
        !neverSavedHere.contains(launch_.CodigoAgravo)) {
        BtBtnSalvarClick();
    } else {
        openInvestigationAtFirstField();
    }
}

} // namespace conclusion
