#include "gui/QtMessageBoxes.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

namespace gui {

QtMessageBoxes::QtMessageBoxes(QWidget* parent) : parent_(parent) {}

QMessageBox::Icon QtMessageBoxes::icon(Kind kind) {
    switch (kind) {
    case Kind::Confirmacao:
        return QMessageBox::Question;
    case Kind::Atencao:
        return QMessageBox::Warning;
    case Kind::Informacao:
    case Kind::Erro:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

bool QtMessageBoxes::show(Kind kind, const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QPointer<QWidget> parent =
        parent_ != nullptr ? parent_.data() : QApplication::activeWindow();
    // The window the box came over takes the focus back, its field announced again, also where
    // no window manager hands it back.
    const auto giveBack = qScopeGuard([parent] {
        if (parent != nullptr && parent->isVisible()) {
            parent->activateWindow();
        }
    });
    QMessageBox box(icon(kind), title(kind), shown, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    if (kind != Kind::Confirmacao) {
        box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
        box.exec();
        return false;
    }
    QPushButton* yes = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace gui
