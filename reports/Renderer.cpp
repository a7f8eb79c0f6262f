#include "reports/Renderer.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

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

int flagsOf(const TextItem& item) {
    const int vertical =
        item.wrapped ? Qt::AlignTop | Qt::TextWordWrap : Qt::AlignVCenter | Qt::TextSingleLine;
    return horizontalFlag(item.alignment) | vertical | Qt::TextDontClip;
}

// The height the item's text needs: its box's, or more for wrapped lines that do not fit.
int neededHeight(QPainter& painter, const TextItem& item) {
    if (!item.wrapped || item.caption.isEmpty()) {
        return item.box.height();
    }
    painter.setFont(reportFont(item.bold));
    const QRect lines =
        painter.boundingRect(QRect(0, 0, item.box.width(), 1 << 20), flagsOf(item), item.caption);
    return std::max(item.box.height(), lines.height());
}

void paintText(QPainter& painter, const TextItem& item, const QRect& box) {
    if (item.framed) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
    painter.setFont(reportFont(item.bold));
    painter.setPen(Qt::black);
    painter.drawText(box, flagsOf(item), item.caption);
}

void paintPicture(QPainter& painter, const PictureItem& item, const QRect& box) {
    if (item.picture.isNull()) {
        return;
    }
    const QRect part = item.part.isEmpty() ? item.picture.rect() : item.part;
    QRect target = box;
    if (item.fit == PictureFit::Scaled) {
        target.setSize(part.size().scaled(box.size(), Qt::KeepAspectRatio));
    }
    painter.drawImage(target, item.picture, part);
}

} // namespace

void paintPage(QPainter& painter, const Report& page) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A band that grows moves every band after it down by as much.
    int shift = 0;
    for (const Band& band : page.bands) {
        QRect geometry = band.geometry.translated(0, shift);
        int height = geometry.height();
        for (const TextItem& item : band.texts) {
            height = std::max(height, item.box.top() + neededHeight(painter, item));
        }
        geometry.setHeight(height);
        for (const PictureItem& item : band.pictures) {
            paintPicture(painter, item, item.box.translated(geometry.topLeft()));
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
