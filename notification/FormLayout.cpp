#include "notification/PageLayout.h"
#include "notification/TFrmModelo.h"
#include "ui/ControlTable.h"

namespace notification {

void TFrmModelo::TamanhoCampoForm() {
    for (const ControlPlace& place : pageLayout) {
        ui::placeControl(control(QString::fromLatin1(place.name)), place);
    }
}

} // namespace notification
