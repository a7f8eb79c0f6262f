#pragma once

#include "common/MessageBoxes.h"

#include <QChar>

namespace common {

// Key filters for edit fields. Each returns the key when it may be typed, or else warns once with
// MsgAtencao and returns QChar(0), which cancels the key. The control keys 0, 8 (backspace),
// 13 (Enter) and 27 (Esc) always pass.

// Digits 0-9.
QChar SoNumeros(QChar key, MessageBoxes& boxes);
// A-Z, a-z, Ç and ç. Any other accented letter is taken as its plain letter (é gives e, Ã gives
// A), the letter that the name rules store for it, so a name keeps every letter typed.
QChar SoLetras(QChar key, MessageBoxes& boxes);
// As SoLetras, plus the blank.
QChar SoLetrasEspaco(QChar key, MessageBoxes& boxes);

} // namespace common
