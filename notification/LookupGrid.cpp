#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"

namespace notification {

void TFrmModelo::placeLookupGrid(ui::TFramSeleciona& frame) {
    frame.DBGrdSeleciona.setBuffer(&dm_.ClntDtStSeleciona);
    if (&frame == FramSelecionaPrincipal) {
        frame.setLeft(100);
    }
    frame.setTop(250);
}

void TFrmModelo::showLookupGrid(ui::TFramSeleciona& frame, const QString& codeTitle,
                                const QString& codeField, const QString& nameTitle,
                                const QString& nameField) {
    ui::Grid& grid = frame.DBGrdSeleciona;
    grid.setColumn(0, codeTitle, codeField);
    grid.setColumn(1, nameTitle, nameField);
    frame.show();
}

} // namespace notification
