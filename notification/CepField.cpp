#include "common/MessageBoxes.h"
#include "notification/TFrmModelo.h"

namespace notification {

void TFrmModelo::MskEdtCEPExit() {
    const QString cep = MskEdtCEP->text().trimmed();
    if (cep.isEmpty()) {
        clearResidenceAfter(ResidenceLevel::CEP);
    } else if (cep.size() < 8) {
        boxes_.MsgAtencao(QStringLiteral("Preenchimento incompleto do CEP"));
        setFocus(*MskEdtCEP);
    }
}

} // namespace notification
