#pragma once

#include "reports/ReportModel.h"

#include <QImage>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace reports {

// The one renderer of the reports: the same painting serves paper, PDF and the pictures of the
// documentation. Text is drawn as text, so a PDF stays selectable and searchable.

// Paints every page on the device, which is set to A4 portrait without margins; the page's
// pixels are mapped onto the whole sheet. False when the device cannot be painted on.
bool paintDocument(const Document& document, QPagedPaintDevice& device);

// Paints one page in page pixels on a painter already mapped to them.
void paintPage(QPainter& painter, const Report& page);

// Writes the document as a PDF file; false when the file cannot be written.
bool writePdf(const Document& document, const QString& fileName);

// Where a one-line item prints its caption in its band, on the painter's device: the text's
// own width at its alignment, no wider than the box when the item is fitted.
QRectF textArea(QPainter& painter, const TextItem& item);
// Where a text of the form prints in its band.
QRectF textArea(QPainter& painter, const FormText& text);
// A box's frame in its band as printed, grown with its wrapped item.
QRect formFrame(QPainter& painter, const Band& band, const FormBox& box);

// One page as a picture, scale times the page's pixels, on white.
QImage pageImage(const Report& page, double scale = 1.0);

} // namespace reports
