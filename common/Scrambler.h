#pragma once

#include <QString>

namespace common {

// The reversible scrambling of the patient's personal texts, shared with every module that reads
// those columns. Each character of the 62-character alphabet (A-Z, a-z, 0-9) is shifted by its
// position plus the length of the whole text; other characters pass unchanged. Lengths and
// positions count characters, not bytes, so a text must be unscrambled whole, never in pieces.
QString Criptografa(const QString& text);
QString Descriptografa(const QString& text);

} // namespace common
