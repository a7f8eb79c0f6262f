#pragma once

#include <QColor>

namespace gui {

// A colour as the forms write it (0x00BBGGRR); an invalid QColor for ui::DefaultColor, so the
// widget keeps its style's own colour.
QColor toQColor(int color);

} // namespace gui
