#pragma once

#include "journal/Draft.h"

namespace data {
class RecordBuffer;
}
namespace notification {
class TFrmModelo;
}

namespace journal {

// What the user has typed into the form: the notification row, every unbound edit of both pages
// in the form's order (the personal texts scrambled as the database stores them), the page, the
// tabs shown and whether the conclusion was being typed.
Draft captureDraft(const notification::TFrmModelo& form, const data::RecordBuffer& notificacao,
                   const QString& disease);

// Puts the draft's values back on the form's record as typed, in the form's order, without
// running a lookup: every place comes back with the code and the name it had. For a stored
// notification the form must hold it already. The record is left unsaved.
void restoreDraft(const Draft& draft, notification::TFrmModelo& form,
                  data::RecordBuffer& notificacao);

// The patient's name of a draft, in clear.
QString patientOf(const Draft& draft);

} // namespace journal
