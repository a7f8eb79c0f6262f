#pragma once

#include "ui/Control.h"
#include "ui/Grid.h"

namespace ui {

// The selection frame through which a coded field is picked from a list: a navy panel of
// 548 x 124 holding the read-only grid DBGrdSeleciona (at 3, 5, 539 x 113) over the selection
// buffer. Each lookup sets the titles and fields of the two visible columns (75 and 425 pixels
// wide by default) and may add hidden ones. The frame starts hidden.
//
// The grid is found as "<frame name>.DBGrdSeleciona"; a click or double click on the frame goes
// to its grid. The grid's handlers (onEnter, onKeyPress, onDblClick, onExit) are the form's.
class TFramSeleciona : public Control {
    Q_OBJECT
public:
    TFramSeleciona(Form& form, const QString& name, Control* parent = nullptr);

    Grid DBGrdSeleciona;

    // Visible, and the grid takes the focus (a failure to focus is ignored).
    void show();
    void hide();

protected:
    void userClick() override;
    void userDblClick() override;
    bool isNamingContainer() const override;
};

} // namespace ui
