#include "reports/Renderer.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTransform>
#include <QtMath>

namespace reports {

namespace {

// Liberation Sans has Arial's metrics where Arial itself is not installed.
QFont reportFont(bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

int horizontalFlag(Alignment alignment) {
    switch (alignment) {
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Justify:
        return Qt::AlignJustify;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Wrapped lines break between words, or anywhere when a word is wider than the box.
int wrapFlag(QPainter& painter, const TextItem& item) {
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    for (const QString& word : item.caption.split(spaces, Qt::SkipEmptyParts)) {
        if (painter.boundingRect(QRectF(0, 0, 1 << 20, 1 << 10), Qt::TextSingleLine, word).width() >
            item.box.width()) {
            return Qt::TextWrapAnywhere;
        }
    }
    return Qt::TextWordWrap;
}

// Sets the item's font on the painter and returns the flags its text is drawn with.
int prepare(QPainter& painter, const TextItem& item) {
    painter.setFont(reportFont(item.bold));
    const int vertical = item.wrapped ? Qt::AlignTop | wrapFlag(painter, item)
                                      : Qt::AlignVCenter | Qt::TextSingleLine;
    return horizontalFlag(item.alignment) | vertical | Qt::TextDontClip;
}

// The height the item's text needs: its box's, or more for wrapped lines that do not fit, with
// a little room under the last line for a line of the form.
int neededHeight(QPainter& painter, const TextItem& item) {
    if (!item.wrapped || item.caption.isEmpty()) {
        return item.box.height();
    }
    const int flags = prepare(painter, item);
    const QRectF lines =
        painter.boundingRect(QRectF(0, 0, item.box.width(), 1 << 20), flags, item.caption);
    return std::max(item.box.height(), qCeil(lines.height()) + 2);
}

// Where the text lies at its natural width, measured on the painter's own device.
QRectF naturalArea(QPainter& painter, const TextItem& item, const QRect& box) {
    return painter.boundingRect(QRectF(box), prepare(painter, item), item.caption);
}

void paintText(QPainter& painter, const TextItem& item, const QRect& box) {
    if (item.framed) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
    const QRectF natural = naturalArea(painter, item, box);
    painter.setPen(Qt::black);
    if (item.fitted && !item.wrapped && natural.width() > box.width()) {
        // Condensed, not clipped: every character stays on the paper, inside the box.
        painter.save();
        painter.translate(box.left(), 0);
        painter.scale(box.width() / natural.width(), 1);
        painter.drawText(QRectF(0, box.top(), natural.width(), box.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item.caption);
        painter.restore();
        return;
    }
    painter.drawText(box, prepare(painter, item), item.caption);
}

const QColor formInk(0x20, 0x20, 0x60);
const QColor formShade(0xE4, 0xE4, 0xEC);

QFont formFont(FormStyle style) {
    QFont font = reportFont(style != FormStyle::Caption && style != FormStyle::Legend);
    switch (style) {
    case FormStyle::Caption:
        font.setPixelSize(10);
        break;
    case FormStyle::Legend:
        font.setPixelSize(9);
        break;
    case FormStyle::Title:
        font.setPixelSize(20);
        break;
    case FormStyle::Heading:
    case FormStyle::SideHeading:
        font.setPixelSize(12);
        break;
    }
    return font;
}

int formFlags(FormStyle style) {
    switch (style) {
    case FormStyle::Caption:
    case FormStyle::Legend:
        return Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    case FormStyle::Heading:
        return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
    case FormStyle::Title:
    case FormStyle::SideHeading:
        break;
    }
    return Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip;
}

// A side heading is written upwards: turned about its box's centre.
QTransform turned(const FormText& text, const QRect& box) {
    if (text.style != FormStyle::SideHeading) {
        return {};
    }
    const QPointF centre = QRectF(box).center();
    return QTransform().translate(centre.x(), centre.y()).rotate(-90);
}

// The box the text is laid out in, before it is turned.
QRectF layoutBox(const FormText& text, const QRect& box) {
    if (text.style != FormStyle::SideHeading) {
        return box;
    }
    return QRectF(-box.height() / 2.0, -box.width() / 2.0, box.height(), box.width());
}

void paintFormText(QPainter& painter, const FormText& text, const QRect& box) {
    painter.save();
    painter.setTransform(turned(text, box), true);
    painter.setFont(formFont(text.style));
    painter.drawText(layoutBox(text, box), formFlags(text.style), text.text);
    painter.restore();
}

// The frame's lines lie on its outermost rows and columns of pixels.
void paintFormBox(QPainter& painter, const FormBox& box, const QRect& frame,
                  const QPoint& bandOrigin) {
    painter.setPen(QPen(formInk, 1));
    painter.setBrush(box.shaded ? QBrush(formShade) : QBrush(Qt::NoBrush));
    painter.drawRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5));
    for (const FormText& text : box.texts) {
        paintFormText(painter, text, text.box.translated(bandOrigin));
    }
}

} // namespace

QRectF textArea(QPainter& painter, const TextItem& item) {
    QRectF area = naturalArea(painter, item, item.box);
    if (item.fitted && area.width() > item.box.width()) {
        area.setLeft(item.box.left());
        area.setWidth(item.box.width());
    }
    return area;
}

QRectF textArea(QPainter& painter, const FormText& text) {
    painter.setFont(formFont(text.style));
    return turned(text, text.box)
        .mapRect(painter.boundingRect(layoutBox(text, text.box), formFlags(text.style), text.text));
}

QRect formFrame(QPainter& painter, const Band& band, const FormBox& box) {
    QRect frame = box.frame;
    for (const TextItem& item : band.texts) {
        if (!box.growsWith.isEmpty() && item.name == box.growsWith) {
            frame.setBottom(frame.bottom() + neededHeight(painter, item) - item.box.height());
        }
    }
    return frame;
}

void paintPage(QPainter& painter, const Report& page) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A band that grows moves every band after it down by as much.
    int shift = 0;
    for (const Band& band : page.bands) {
        QRect geometry = band.geometry.translated(0, shift);
        int height = geometry.height();
        for (const TextItem& item : band.texts) {
            height = std::max(height, item.box.top() + neededHeight(painter, item));
        }
        geometry.setHeight(height);
        for (const FormBox& box : band.form) {
            paintFormBox(painter, box, formFrame(painter, band, box).translated(geometry.topLeft()),
                         geometry.topLeft());
        }
        for (const TextItem& item : band.texts) {
            QRect box = item.box.translated(geometry.topLeft());
            box.setHeight(neededHeight(painter, item));
            paintText(painter, item, box);
        }
        if (band.lineOnTop) {
            painter.setPen(QPen(Qt::black, 1));
            painter.drawLine(geometry.topLeft(), geometry.topRight());
        }
        shift += height - band.geometry.height();
    }
}

bool paintDocument(const Document& document, QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setViewport(0, 0, device.width(), device.height());
    painter.setWindow(0, 0, PageWidth, PageHeight);
    bool first = true;
    for (const Report& page : document.pages) {
        if (!first) {
            device.newPage();
        }
        first = false;
        painter.save();
        paintPage(painter, page);
        painter.restore();
    }
    return painter.end();
}

bool writePdf(const Document& document, const QString& fileName) {
    QPdfWriter writer(fileName);
    writer.setCreator(QStringLiteral("KORVA NET"));
    return paintDocument(document, writer);
}

QImage pageImage(const Report& page, double scale) {
    QImage image(qRound(PageWidth * scale), qRound(PageHeight * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintPage(painter, page);
    return image;
}

} // namespace reports
