#pragma once

#include "reports/Renderer.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QRectF>

namespace reporttest {

// The frames of the paper form in a band, in the band's pixels, as they print (grown with the
// text they follow).
inline QList<QRect> formFrames(QPainter& painter, const reports::Band& band) {
    QList<QRect> frames;
    for (const reports::FormBox& box : band.form) {
        frames << reports::formFrame(painter, band, box);
    }
    return frames;
}

// The same for every band of a page, in page pixels.
inline QList<QRect> formFrames(const reports::Report& page) {
    QImage scratch(reports::PageWidth, reports::PageHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    QList<QRect> frames;
    for (const reports::Band& band : page.bands) {
        for (const QRect& frame : formFrames(painter, band)) {
            frames << frame.translated(band.geometry.topLeft());
        }
    }
    return frames;
}

// The four lines of a frame, each one pixel thick.
inline QList<QRectF> linesOf(const QRect& frame) {
    return {QRectF(frame.left(), frame.top(), frame.width(), 1),
            QRectF(frame.left(), frame.bottom(), frame.width(), 1),
            QRectF(frame.left(), frame.top(), 1, frame.height()),
            QRectF(frame.right(), frame.top(), 1, frame.height())};
}

// Whether the area crosses a line of any of the frames.
inline bool crossesALine(const QRectF& area, const QList<QRect>& frames) {
    for (const QRect& frame : frames) {
        for (const QRectF& line : linesOf(frame)) {
            if (line.intersects(area)) {
                return true;
            }
        }
    }
    return false;
}

// Whether the area lies inside one of the frames, clear of its lines.
inline bool insideABox(const QRectF& area, const QList<QRect>& frames) {
    for (const QRect& frame : frames) {
        if (QRectF(frame).adjusted(1, 1, -1, -1).contains(area)) {
            return true;
        }
    }
    return false;
}

} // namespace reporttest
