#pragma once

#include <QString>

namespace notification {

// A searched text as a LIKE pattern: the user's "%" and "_" stay wildcards, while a backslash,
// LIKE's escape character, matches itself.
inline QString likePattern(const QString& typed) {
    QString pattern = typed;
    return pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
}

} // namespace notification
