#include "common/KeystrokeFilters.h"
#include "common/MessageBoxes.h"
#include "common/TextHelpers.h"
#include "notification/TFrmModelo.h"

namespace notification {

// A new key: whatever outbreak the last one belonged to no longer holds.
void TFrmModelo::DBEdtNumeroNotificacaoEnter() {
    ChaveEmSurto = false;
}

void TFrmModelo::DBEdtNumeroNotificacaoKeyPress(QChar& key) {
    key = common::SoNumeros(key, boxes_);
}

void TFrmModelo::DBEdtNumeroNotificacaoExit() {
    const QString numero = DBEdtNumeroNotificacao->text();
    if (numero.isEmpty()) {
        if (!Saindo) {
            boxes_.MsgAtencao(
                QStringLiteral("O Número da Notificação é de preenchimento obrigatório!"));
            setFocus(*DBEdtNumeroNotificacao);
        }
        return;
    }
    bool isNumber = false;
    numero.toInt(&isNumber);
    if (!isNumber) {
        boxes_.MsgAtencao(QStringLiteral("Deve ser um valor numérico!"));
        setFocus(*DBEdtNumeroNotificacao);
        return;
    }
    DBEdtNumeroNotificacao->setText(common::CompletaZeros(numero, 7));
}

} // namespace notification
