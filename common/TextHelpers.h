#pragma once

#include <QString>

namespace common {

// Folds the accented letters of Portuguese to their plain letters and turns '!' and '?' into
// blanks; every other character, including other accented letters, stays. The length is kept.
QString RemoveAcentos(const QString& text);
// Prepends zeros up to the width; a text already that long or longer is returned unchanged.
QString CompletaZeros(const QString& text, int width);

} // namespace common
