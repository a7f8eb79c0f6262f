#pragma once

#include <QString>

namespace notification {

// Diseases of the newborn, whose notification has no pregnancy and no schooling.
inline bool semGestanteEscolaridade(const QString& cid) {
    return cid == QLatin1String("A33") || cid == QLatin1String("P35.0");
}

} // namespace notification
