#pragma once

#include <QDialog>
#include <QPointer>

namespace ui {
class WaitIndicator;
}

namespace gui {

// Shows the form's wait (ui/WaitIndicator.h): while a statement waits the window keeps being
// painted, and once the program shows that it is working a small modal panel says so, with
// "Cancelar" (or Esc) to cancel the statement. Until the panel is up no user input is taken;
// once it is, only the panel takes any.
class WaitPanel : public QDialog {
    Q_OBJECT
public:
    WaitPanel(ui::WaitIndicator& indicator, QWidget* window);

protected:
    void reject() override;

private:
    void tick();
    void showWorking(bool working);

    QPointer<ui::WaitIndicator> indicator_;
};

} // namespace gui
