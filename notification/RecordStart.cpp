#include "notification/TFrmModelo.h"

#include <QScopedValueRollback>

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
    // A record is read from its first field down, whatever was scrolled to on the one before.
    ScrollBox1->scrollToTop();
    ScrollBox2->scrollToTop();
}

void TFrmModelo::restoreAsLoading(const std::function<void()>& restore) {
    const QScopedValueRollback<bool> loading(CarregandoRegistro, true);
    restore();
}

void TFrmModelo::resumeInvestigation(bool investigating) {
    ModoInvestigacao = investigating;
}

// The grid's exit rule opens the key's notification when the lookup came from the municipality.
void TFrmModelo::openNotificationOfKey() {
    CampoConsulta = EdtNomeMunicipioNotificacao->name();
    FramSelecionaPrincipalDBGrdSelecionaExit();
}

} // namespace notification
