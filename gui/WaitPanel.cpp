#include "gui/WaitPanel.h"

#include "ui/WaitIndicator.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace gui {

WaitPanel::WaitPanel(ui::WaitIndicator& indicator, QWidget* window)
    : QDialog(window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      indicator_(&indicator) {
    setWindowTitle(QStringLiteral("Aguarde"));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("Aguardando a resposta do banco de dados..."), this);
    layout->addWidget(text);
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setAccessibleName(QStringLiteral("Cancelar a operação"));
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    connect(cancel, &QPushButton::clicked, this, &WaitPanel::reject);
    connect(&indicator, &ui::WaitIndicator::ticking, this, &WaitPanel::tick);
    connect(&indicator, &ui::WaitIndicator::workingChanged, this, &WaitPanel::showWorking);
}

void WaitPanel::reject() {
    if (indicator_ != nullptr) {
        indicator_->cancel();
    }
}

void WaitPanel::tick() {
    // The panel is modal: the window under it takes no input, and the form refuses any anyway.
    QCoreApplication::processEvents(isVisible() ? QEventLoop::AllEvents
                                                : QEventLoop::ExcludeUserInputEvents);
}

void WaitPanel::showWorking(bool working) {
    if (working) {
        show();
        raise();
    } else {
        hide();
    }
}

} // namespace gui
