#include "gui/PrintPreview.h"

#include "common/MessageBoxes.h"
#include "reports/Renderer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace gui {

PrintPreview::PrintPreview(common::MessageBoxes& boxes, QWidget* parent)
    : boxes_(boxes), parent_(parent) {
    choosePdfFile = [](QWidget* preview) {
        return QFileDialog::getSaveFileName(preview, pdfActionText(),
                                            QDir::home().filePath(QStringLiteral("ficha.pdf")),
                                            QStringLiteral("Documento PDF (*.pdf)"));
    };
}

void PrintPreview::show(const reports::Document& document) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    const QPointer<QWidget> parent = parent_ ? parent_.data() : QApplication::activeWindow();
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Visualizar impressão"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&document](QPrinter* target) { reports::paintDocument(document, *target); });
    auto* pdf = new QAction(pdfActionText(), &dialog);
    QObject::connect(pdf, &QAction::triggered, &dialog,
                     [this, &document, &dialog] { exportPdf(document, &dialog); });
    if (auto* toolBar = dialog.findChild<QToolBar*>()) {
        toolBar->addSeparator();
        toolBar->addAction(pdf);
    }
    dialog.exec();
    // The window printed from takes the focus back, as after a message box.
    if (parent != nullptr && parent->isVisible()) {
        parent->activateWindow();
    }
}

void PrintPreview::exportPdf(const reports::Document& document, QWidget* preview) {
    const QString file = choosePdfFile(preview);
    if (file.isEmpty()) {
        return;
    }
    if (!reports::writePdf(document, file)) {
        boxes_.MsgErro(QStringLiteral("Não foi possível gravar o arquivo %1.")
                           .arg(QDir::toNativeSeparators(file)));
    }
}

} // namespace gui
