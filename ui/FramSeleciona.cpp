#include "ui/FramSeleciona.h"

#include "ui/Colors.h"
#include "ui/Form.h"

namespace ui {

TFramSeleciona::TFramSeleciona(Form& form, const QString& name, Control* parent)
    : Control(OwnClass{}, form, Kind::GridFrame, name, parent),
      DBGrdSeleciona(form, QStringLiteral("DBGrdSeleciona"), this) {
    setGeometry(0, 0, 548, 124);
    setColor(clNavy);
    setVisible(false);
    DBGrdSeleciona.setGeometry(3, 5, 539, 113);
    DBGrdSeleciona.setReadOnly(true);
    DBGrdSeleciona.setFont(Font{false, clNavy});
    DBGrdSeleciona.setColumns(
        {GridColumn{QString(), QString(), 75, true}, GridColumn{QString(), QString(), 425, true}});
}

void TFramSeleciona::show() {
    setVisible(true);
    form().setFocus(DBGrdSeleciona);
}

void TFramSeleciona::hide() {
    setVisible(false);
}

void TFramSeleciona::userClick() {
    form().click(DBGrdSeleciona);
}

void TFramSeleciona::userDblClick() {
    form().dblClick(DBGrdSeleciona);
}

bool TFramSeleciona::isNamingContainer() const {
    return true;
}

} // namespace ui
