#pragma once

#include "reports/Preview.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace common {
class MessageBoxes;
}

namespace gui {

// The preview of the printed form: a modal print preview of the document on A4, from which the
// user prints through the printer dialog or saves the document with "Documento PDF" as a file
// of their choice. A file that cannot be written is reported in an error box.
class PrintPreview : public reports::Preview {
public:
    // parent: the window the preview is modal to; without one, the active window.
    PrintPreview(common::MessageBoxes& boxes, QWidget* parent = nullptr);

    void show(const reports::Document& document) override;

    // Asks for the PDF file to write; empty when the user cancels. A file dialog by default.
    std::function<QString(QWidget* preview)> choosePdfFile;

    // The caption of the export action.
    static QString pdfActionText() { return QStringLiteral("Documento PDF"); }

private:
    void exportPdf(const reports::Document& document, QWidget* preview);

    common::MessageBoxes& boxes_;
    QPointer<QWidget> parent_;
};

} // namespace gui
