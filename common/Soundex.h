#pragma once

#include <QString>

namespace common {

// The Soundex code of a name, exactly `length` characters long (the duplicate search of other
// programs of the system compares codes of length 15). The first character is kept, upper-cased
// when it is a letter a to z; each following letter adds its digit when the digit differs from
// the previous one. Vowels, Y and every character that is not a letter A to Z (blanks, digits,
// accented letters) separate equal digits; H and W do not. A short code is filled with zeros.
// An empty name gives the empty text.
QString Soundex(const QString& name, int length = 15);

} // namespace common
