#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"

#include <QScopedValueRollback>

namespace notification {

void TFrmModelo::beginRecord(bool loading) {
    abandonFocus();
    static_cast<RecordState&>(*this) = RecordState{};
    // A stored record's lock is read with it; a new one has none.
    access = accessFor(QString());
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

void TFrmModelo::restoreTyped(const std::function<void()>& restore) {
    data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
    const QString fluxo = QStringLiteral("tp_fluxo_retorno");
    const data::Value lock = notificacao.value(fluxo);
    restoreAsLoading([&] {
        restore();
        if (notificacao.value(fluxo) != lock) {
            notificacao.setValue(fluxo, lock);
        }
    });
    FormDblClick();
}

void TFrmModelo::resumeInvestigation(bool investigating) {
    ModoInvestigacao = investigating;
}

// The grid's exit rule opens the key's notification when the lookup came from the municipality.
void TFrmModelo::openNotificationOfKey() {
    lookupOrigin = LookupOrigin::MunicipioNotificacao;
    FramSelecionaPrincipalDBGrdSelecionaExit();
}

} // namespace notification
