#include "journal/RecordJournal.h"

#include "common/LaunchContext.h"
#include "common/MessageBoxes.h"
#include "data/RecordBuffer.h"
#include "journal/DraftOfForm.h"
#include "notification/TFrmModelo.h"

#include <QScopedValueRollback>
#include <cstdio>

namespace journal {

namespace {

void report(const QString& text) {
    std::fprintf(stderr, "journal: %s\n", qPrintable(text));
}

bool sameKey(const Draft& draft, const data::RecordBuffer& notificacao) {
    if (!notificacao.isActive() || notificacao.isEmpty()) {
        return false;
    }
    for (const char* column : {"nu_notificacao", "dt_notificacao", "co_municipio_notificacao"}) {
        if (textOf(draft.record, QLatin1String(column)) !=
            notificacao.text(QLatin1String(column))) {
            return false;
        }
    }
    return true;
}

} // namespace

RecordJournal::RecordJournal(const QString& folder, notification::TFrmModelo& form,
                             data::RecordBuffer& notificacao, common::LaunchContext& launch,
                             common::MessageBoxes& boxes)
    : form_(form), notificacao_(notificacao), launch_(launch), boxes_(boxes),
      folder_(folder, launch.CodigoAgravo) {}

RecordJournal::~RecordJournal() {
    form_.onRecordSettled = nullptr;
}

void RecordJournal::start() {
    if (form_.isTerminated()) {
        return;
    }
    if (!folder_.lock()) {
        report(
            QStringLiteral("%1 is kept by another window; no draft is kept").arg(folder_.path()));
        return;
    }
    // What stands on screen before any recovery is where typing starts.
    baseline_ = capture();
    if (folder_.exists() && !offerLeftDraft()) {
        return;
    }
    attach();
}

bool RecordJournal::offerLeftDraft() {
    const std::optional<Draft> draft = folder_.read();
    if (!draft || draft->disease != launch_.CodigoAgravo) {
        const QString aside = folder_.setAside();
        boxes_.MsgAtencao(
            aside.isEmpty()
                ? QStringLiteral("A ficha digitada guardada em %1 não pôde ser lida.")
                      .arg(folder_.path())
                : QStringLiteral("A ficha digitada guardada em %1 não pôde ser lida e foi "
                                 "guardada à parte em %2.")
                      .arg(folder_.path(), aside));
        return !aside.isEmpty();
    }
    // Another notification opened for editing: its own draft waits for an APPEND launch.
    if (launch_.ModoOperacao == QLatin1String("EDIT") &&
        !(draft->stored && sameKey(*draft, notificacao_))) {
        return false;
    }
    const QString question =
        QStringLiteral("Existe uma ficha digitada que não foi gravada (Notificação %1, %2). "
                       "Deseja recuperá-la?")
            .arg(textOf(draft->record, QStringLiteral("nu_notificacao")), patientOf(*draft));
    if (boxes_.MsgConfirmacao(question)) {
        recover(*draft);
    } else {
        folder_.remove();
    }
    return true;
}

void RecordJournal::recover(const Draft& draft) {
    form_.dispatch(QStringLiteral("RecuperaFicha"), [&] {
        if (draft.stored && !sameKey(draft, notificacao_)) {
            openStored(draft);
            // Typing on it starts from the record as stored.
            baseline_ = capture();
        }
        restoreDraft(draft, form_, notificacao_);
    });
    // Kept on disk until its record is stored or dropped.
    written_ = draft;
}

// Opens the stored notification as an EDIT launch does, by its key; when it is no longer stored,
// the draft's values go onto the new record instead.
void RecordJournal::openStored(const Draft& draft) {
    form_.DBEdtNumeroNotificacao->setText(textOf(draft.record, QStringLiteral("nu_notificacao")));
    form_.DBEdtCodMunicipioNotificacao->setText(
        textOf(draft.record, QStringLiteral("co_municipio_notificacao")));
    form_.DBEdtDataNotificacao->setText(textOf(draft.record, QStringLiteral("dt_notificacao")));
    const QScopedValueRollback<QString> mode(launch_.ModoOperacao, QStringLiteral("EDIT"));
    form_.openNotificationOfKey();
}

void RecordJournal::attach() {
    form_.onRecordSettled = [this] { settled_ = true; };
    connect(&notificacao_, &data::RecordBuffer::afterUpdate, this, [this] { settled_ = true; });
    connect(&form_, &ui::Form::focusChanged, this, [this] { fieldLeft_ = true; });
    connect(&form_, &ui::Form::inputHandled, this, &RecordJournal::inputHandled);
    connect(&form_, &ui::Form::terminated, this, &RecordJournal::forget);
}

void RecordJournal::inputHandled() {
    // Emitted as an input's last scope closes, perhaps while an exception passes: nothing may
    // leave here.
    try {
        if (form_.isTerminated()) {
            return;
        }
        if (settled_) {
            settled_ = false;
            fieldLeft_ = false;
            baseline_ = capture();
            forget();
            return;
        }
        if (fieldLeft_) {
            fieldLeft_ = false;
            keep();
        }
    } catch (const std::exception& error) {
        report(QString::fromUtf8(error.what()));
    }
}

void RecordJournal::keep() {
    const Draft now = capture();
    if (now == baseline_) {
        forget();
        return;
    }
    if (written_ && *written_ == now) {
        return;
    }
    QString reason;
    if (folder_.write(now, reason)) {
        written_ = now;
        return;
    }
    report(QStringLiteral("cannot write %1: %2").arg(folder_.path(), reason));
    if (!writeFailureTold_) {
        writeFailureTold_ = true;
        boxes_.MsgAtencao(QStringLiteral("Não foi possível guardar a ficha digitada em %1 (%2). "
                                         "Se o programa for interrompido, ela não poderá ser "
                                         "recuperada.")
                              .arg(folder_.path(), reason));
    }
}

void RecordJournal::forget() {
    if (written_ || folder_.exists()) {
        folder_.remove();
    }
    written_.reset();
}

Draft RecordJournal::capture() const {
    return captureDraft(form_, notificacao_, launch_.CodigoAgravo);
}

} // namespace journal
