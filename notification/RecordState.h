#pragma once

#include <QString>

namespace notification {

// What this window may do with the record on the form. Every path that writes asks it; the
// enabled buttons and the read-only fields only show it.
enum class RecordAccess {
    Writable, // saved, cancelled and deleted here
    ReadOnly, // the launch's access level opens every record read-only
    Released, // released to the return flow: no longer changed or deleted here
};

// What belongs to the one record on the form and to no other: the values read from the record or
// derived for it, and the modes of its loading and its investigation.
// TFrmModelo::beginRecord starts every record (a new one, the one after Cancel or a save, a
// stored one being loaded) from a fresh RecordState, so that nothing of the record before it
// reaches it. A member added here starts afresh with every record by itself.
struct RecordState {
    QString IdadeCalculada;
    QString UnidadeIdadeCalculada;
    QString NumeroChave, DataChave, MunicipioChave;
    QString Importado;
    QString TipoSistema;
    QString UltimaUnidade;
    bool ModoInvestigacao = false;
    bool CarregandoRegistro = false;
    // Decided when the record is started or loaded, from the launch's access level and the
    // stored return-flow lock; again by FormDblClick, and when a save or a deletion finds the
    // record released meanwhile.
    RecordAccess access = RecordAccess::Writable;
};

} // namespace notification
