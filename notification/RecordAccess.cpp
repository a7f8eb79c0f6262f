#include "common/LaunchContext.h"
#include "data/Connection.h"
#include "data/QueryModule.h"
#include "data/ServerDates.h"
#include "notification/TFrmModelo.h"

namespace notification {

namespace {

// "3" is another program's mark of a released record.
bool released(const QString& fluxo) {
    return fluxo == QLatin1String("1") || fluxo == QLatin1String("3");
}

const char* const keyColumns[] = {"co_cid", "nu_notificacao", "dt_notificacao",
                                  "co_municipio_notificacao"};

} // namespace

RecordAccess TFrmModelo::accessFor(const QString& storedLock) const {
    if (released(storedLock)) {
        return RecordAccess::Released;
    }
    bool isNumber = false;
    return launch_.NivelAcesso.toInt(&isNumber) == 9 && isNumber ? RecordAccess::ReadOnly
                                                                 : RecordAccess::Writable;
}

bool TFrmModelo::mayWrite() const {
    return access == RecordAccess::Writable;
}

// The lock as the form shows it: a released record is read-only (SomenteLeitura), and the
// access level makes every record read-only without locking it.
void TFrmModelo::showRecordAccess() {
    SomenteLeitura = access == RecordAccess::Released;
    for (ui::Control* button : {BtBtnSalvar, BtBtnExcluir, BtBtnCancelar}) {
        button->setEnabled(mayWrite());
    }
    setRecordLocked(!mayWrite());
    enableReturnFlowBox();
}

// Only a record not yet released, whose residence lies outside the unit's municipality or
// district, may be released here.
void TFrmModelo::enableReturnFlowBox() {
    const QString nivel = LblFluxoRetorno->text();
    DBChckBxFluxoRetorno->setEnabled(
        access != RecordAccess::Released &&
        (nivel == QLatin1String("Distrito") || nivel == QStringLiteral("Município")));
}

void TFrmModelo::enableTopRow(std::initializer_list<ui::Control*> others, bool enabled) {
    for (ui::Control* control : others) {
        control->setEnabled(enabled);
    }
    for (ui::Control* button : {BtBtnImprimir, BtBtnSair}) {
        button->setEnabled(enabled);
    }
    for (ui::Control* button : {BtBtnSalvar, BtBtnExcluir, BtBtnCancelar}) {
        button->setEnabled(enabled && mayWrite());
    }
}

QList<data::Value> TFrmModelo::notificationKey() const {
    const data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
    QList<data::Value> chave;
    for (const char* column : keyColumns) {
        const QString name = QLatin1String(column);
        const data::Value value = notificacao.value(name);
        chave.append(name.startsWith(QLatin1String("dt_")) ? data::serverDate(value) : value);
    }
    return chave;
}

// Another program may have released the stored record since this window read it. Read inside
// the action's transaction with the row locked, the lock cannot change before the commit.
void TFrmModelo::refuseIfReleasedMeanwhile() {
    if (dm_.ClntDtStNotificacao.state() != data::RecordBuffer::State::Edit) {
        return;
    }
    const data::Result stored = dm_.connection().exec(
        "select tp_fluxo_retorno from " + dm_.tables()[data::Table::Notificacao] +
            "\nwhere co_cid = $1\nand nu_notificacao = $2"
            "\nand dt_notificacao = $3\nand co_municipio_notificacao = $4\nfor update",
        notificationKey());
    for (int row = 0; row < stored.rowCount(); ++row) {
        if (released(stored.text(row, 0))) {
            throw data::DatabaseError(
                QStringLiteral("the notification was released to the return flow meanwhile"),
                data::DatabaseError::Fault::Released);
        }
    }
}

// A write refused for a release another program made: the form shows the record as it now is.
void TFrmModelo::lockIfReleased(const std::exception& error) {
    const auto* database = dynamic_cast<const data::DatabaseError*>(&error);
    if (database != nullptr && database->fault() == data::DatabaseError::Fault::Released) {
        access = RecordAccess::Released;
        showRecordAccess();
    }
}

} // namespace notification
