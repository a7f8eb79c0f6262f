#include "gui/Fonts.h"

#include <QApplication>
#include <QFont>

namespace gui {

void installFonts() {
    const QString family = QString::fromLatin1(StandInFamily);
    QFont::insertSubstitution(QStringLiteral("Arial"), family);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), family);
    const QFont current = QApplication::font();
    if (current.family() == family && current.pointSize() == 8) {
        return;
    }
    QFont standIn(family, 8);
    QApplication::setFont(standIn);
}

} // namespace gui
