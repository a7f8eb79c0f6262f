#pragma once

#include "common/MessageBoxes.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace gui {

// The four message boxes as real modal boxes: the Portuguese titles, "Sim" and "Não" for a
// confirmation (Esc answers "Não"), "OK" for the others. The error box shows the information
// icon, as the system always has.
class QtMessageBoxes : public common::MessageBoxes {
public:
    // parent: the window the boxes are modal to; without one, the active window.
    explicit QtMessageBoxes(QWidget* parent = nullptr);

    static QMessageBox::Icon icon(Kind kind);

protected:
    bool show(Kind kind, const QString& text) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace gui
