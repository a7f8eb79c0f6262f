#pragma once

#include "common/TextHelpers.h"

#include <QString>

namespace notification {

// A searched text as a LIKE pattern: the user's "%" and "_" stay wildcards, while a backslash,
// LIKE's escape character, matches itself. Accents are folded as the reference tables store
// their names ("SÃO PAULO" finds SAO PAULO).
inline QString likePattern(const QString& typed) {
    QString pattern = common::RemoveAcentos(typed);
    return pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
}

} // namespace notification
