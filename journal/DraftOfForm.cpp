#include "journal/DraftOfForm.h"

#include "common/Scrambler.h"
#include "data/RecordBuffer.h"
#include "notification/TFrmModelo.h"

#include <QSet>

namespace journal {

namespace {

// The edits whose texts the database keeps scrambled.
const QSet<QString>& personalFields() {
    static const QSet<QString> names{"EdtNomePaciente", "EdtNomeMae",    "EdtNumeroResidencia",
                                     "EdtComplemento",  "EdtReferencia", "EdtDDD",
                                     "EdtTelefone"};
    return names;
}

// The unbound edits, those of the tab order first and in it, then the others as created.
QList<ui::Edit*> unboundEdits(const ui::Form& form) {
    QList<ui::Edit*> edits;
    QSet<ui::Control*> seen;
    QList<ui::Control*> order = form.tabChain();
    order += form.controls();
    for (ui::Control* control : order) {
        if (seen.contains(control)) {
            continue;
        }
        seen.insert(control);
        auto* edit = dynamic_cast<ui::Edit*>(control);
        if (edit && !edit->isBound()) {
            edits << edit;
        }
    }
    return edits;
}

// Writes what differs; true when something did.
bool putFields(const Draft& draft, ui::Form& form) {
    bool wrote = false;
    for (const auto& [name, stored] : draft.fields) {
        if (!form.contains(name)) {
            continue;
        }
        auto* edit = dynamic_cast<ui::Edit*>(&form.control(name));
        const QString text =
            personalFields().contains(name) ? common::Descriptografa(stored) : stored;
        if (edit && edit->text() != text) {
            edit->setText(text);
            wrote = true;
        }
    }
    return wrote;
}

bool putRecord(const Draft& draft, data::RecordBuffer& notificacao) {
    bool wrote = false;
    for (const auto& [column, text] : draft.record) {
        if (notificacao.columnIndex(column) >= 0 && notificacao.text(column) != text) {
            notificacao.setText(column, text);
            wrote = true;
        }
    }
    return wrote;
}

} // namespace

Draft captureDraft(const notification::TFrmModelo& form, const data::RecordBuffer& notificacao,
                   const QString& disease) {
    Draft draft;
    draft.disease = disease;
    draft.stored = notificacao.state() != data::RecordBuffer::State::Insert;
    draft.investigation = form.record().ModoInvestigacao;
    if (const ui::TabSheet* page = form.PageControl1->activePage()) {
        draft.page = page->name();
    }
    for (const ui::TabSheet* page : form.PageControl1->pages()) {
        if (page->isTabVisible()) {
            draft.shownTabs << page->name();
        }
    }
    if (notificacao.isActive() && !notificacao.isEmpty()) {
        for (const QString& column : notificacao.columnNames()) {
            draft.record.append({column, notificacao.text(column)});
        }
    }
    for (const ui::Control* control : form.controls()) {
        if (dynamic_cast<const ui::Edit*>(control) && !control->isEnabled()) {
            draft.disabledFields << control->path();
        }
    }
    for (const ui::Edit* edit : unboundEdits(form)) {
        const QString name = edit->path();
        draft.fields.append({name, personalFields().contains(name)
                                       ? common::Criptografa(edit->text())
                                       : edit->text()});
    }
    return draft;
}

void restoreDraft(const Draft& draft, notification::TFrmModelo& form,
                  data::RecordBuffer& notificacao) {
    // As a load does: the check boxes ask nothing, and no lookup opens a grid; then the record
    // is judged as one just loaded.
    form.restoreTyped([&] {
        for (ui::TabSheet* page : form.PageControl1->pages()) {
            page->setTabVisible(draft.shownTabs.contains(page->name()));
        }
        putFields(draft, form);
        putRecord(draft, notificacao);
        // A change rule may have emptied a field that a later one filled, or the reverse.
        for (int round = 0; round < 3; ++round) {
            const bool fields = putFields(draft, form);
            const bool record = putRecord(draft, notificacao);
            if (!fields && !record) {
                break;
            }
        }
        for (ui::Control* control : form.controls()) {
            if (dynamic_cast<ui::Edit*>(control)) {
                control->setEnabled(!draft.disabledFields.contains(control->path()));
            }
        }
        form.resumeInvestigation(draft.investigation);
        for (ui::TabSheet* page : form.PageControl1->pages()) {
            if (page->name() == draft.page) {
                form.PageControl1->setActivePage(*page);
            }
        }
    });
}

QString patientOf(const Draft& draft) {
    return common::Descriptografa(textOf(draft.fields, QStringLiteral("EdtNomePaciente")));
}

} // namespace journal
