#pragma once

#include <QString>

namespace common {

// A valid-option set lists the accepted codes of a field framed by asterisks, e.g. "*1*2*9*".
// True when "*" + text + "*" occurs in the set (case-sensitive).
bool isListedOption(const QString& text, const QString& set);

} // namespace common
