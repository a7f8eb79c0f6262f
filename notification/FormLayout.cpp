#include "notification/PageLayout.h"
#include "notification/TFrmModelo.h"

namespace notification {

// Left, top and width come from the table; each control keeps its height.
void TFrmModelo::TamanhoCampoForm() {
    for (const FieldPlace& place : pageLayout) {
        ui::Control& placed = control(QString::fromLatin1(place.name));
        placed.setGeometry(place.left, place.top, place.width, placed.geometry().height());
    }
}

} // namespace notification
