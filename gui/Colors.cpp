#include "gui/Colors.h"

#include "ui/Control.h"

namespace gui {

QColor toQColor(int color) {
    if (color == ui::DefaultColor || color < 0) {
        return {};
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace gui
