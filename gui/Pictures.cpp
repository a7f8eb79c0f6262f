#include "gui/Pictures.h"

namespace gui {

QPixmap loadPicture(const QString& folder, const QString& fileName) {
    const QString path = findPicture(folder, fileName);
    QPixmap picture;
    if (!path.isEmpty()) {
        picture.load(path);
    }
    return picture;
}

} // namespace gui
