#pragma once

#include <QString>

namespace common {

// The phonetic key by which the duplicate search finds a patient: the first word of the name
// followed directly by its last word ("MARIA DA SILVA" gives "MARIASILVA"). Words are cut at
// the first and at the last blank; a name without a blank is its own key.
QString ChaveFonetica(const QString& name);

} // namespace common
