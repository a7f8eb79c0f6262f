#include "common/MessageBoxes.h"
#include "notification/TFrmModelo.h"

namespace notification {

// Only a CEP the user has just emptied takes the contact after it: a record stored with a phone
// and a zone but no CEP keeps them when the empty CEP is merely passed through.
void TFrmModelo::MskEdtCEPExit() {
    const QString cep = MskEdtCEP->text().trimmed();
    if (cep.isEmpty()) {
        if (changedSinceEntry(*MskEdtCEP)) {
            clearContact();
        }
    } else if (cep.size() < 8) {
        boxes_.MsgAtencao(QStringLiteral("Preenchimento incompleto do CEP"));
        setFocus(*MskEdtCEP);
    }
}

} // namespace notification
