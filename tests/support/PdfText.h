#pragma once

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>

namespace reporttest {

// A word of a PDF as poppler's pdftotext reads it back, its box in page pixels at 96 dpi.
struct PdfWord {
    int page; // from 0
    QString text;
    QRectF box;
};

struct PdfText {
    int pages = 0;
    QList<PdfWord> words;

    // The first word with this text on the page; nullptr when there is none.
    const PdfWord* find(int page, const QString& text) const {
        for (const PdfWord& word : words) {
            if (word.page == page && word.text == text) {
                return &word;
            }
        }
        return nullptr;
    }
};

// The pages and words of the file; no pages when it cannot be read.
inline PdfText readPdf(const QString& file) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression tag(
        QStringLiteral(R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" )re"
                       R"re(yMax="([\d.]+)">([^<]*)</word>)re"));
    PdfText result;
    int page = -1;
    constexpr double pixelsPerPoint = 96.0 / 72.0;
    for (auto match = tag.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        if (found.captured(0) == QLatin1String("<page ")) {
            ++page;
            result.pages = page + 1;
            continue;
        }
        const QRectF box(QPointF(found.captured(1).toDouble(), found.captured(2).toDouble()),
                         QPointF(found.captured(3).toDouble(), found.captured(4).toDouble()));
        QString text = found.captured(5);
        text.replace(QLatin1String("&amp;"), QLatin1String("&"))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""));
        result.words.append(PdfWord{
            page, text, QRectF(box.topLeft() * pixelsPerPoint, box.size() * pixelsPerPoint)});
    }
    return result;
}

} // namespace reporttest
