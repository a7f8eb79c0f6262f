#include "notification/TFrmModelo.h"

namespace notification {

void TFrmModelo::beginRecord(bool loading) {
    abandonFocus();
    static_cast<RecordState&>(*this) = RecordState{};
    // Set before the record's columns reach the bound boxes, so that they ask nothing.
    CarregandoRegistro = loading;
    DBChckBxDuplicidade->setVisible(false);
    DBChckBxDuplicidade->setText(QStringLiteral("Não listar como duplicidade"));
    DBChckBxDuplicidade->setCheckValues(QStringLiteral("1"), QStringLiteral("0"));
    DBChckBxDuplicidade->setEnabled(true);
}

} // namespace notification
