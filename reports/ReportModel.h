#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <stdexcept>

namespace reports {

// Pages are A4 portrait, laid out in pixels at 96 dots per inch.
inline constexpr int PageWidth = 794;
inline constexpr int PageHeight = 1123;
inline constexpr int PixelsPerInch = 96;

enum class Alignment { Left, Center, Justify };

// A text printed in Arial, black, character height 11 pixels. A one-line item keeps its caption
// on one line and is not clipped by its box: a text wider than its box runs past it rather than
// losing characters. A wrapped item breaks its caption into lines of its width; when they need
// more height than its box, its band grows and the bands below it move down.
struct TextItem {
    QString name;
    QString caption;
    QRect box; // relative to its band
    Alignment alignment = Alignment::Left;
    bool framed = false; // a line on all four sides of the box
    bool bold = true;
    bool wrapped = false;
};

// Scaled keeps the picture's proportions inside its box, from the box's top left corner;
// Stretched fills the box.
enum class PictureFit { Scaled, Stretched };

struct PictureItem {
    QString name;
    QImage picture;
    QRect box; // relative to its band
    PictureFit fit = PictureFit::Scaled;
    QRect part = {}; // of the picture, in its pixels; empty: the whole picture
};

struct Band {
    QString name;
    QRect geometry; // relative to the page
    bool lineOnTop = false;
    QList<TextItem> texts;
    QList<PictureItem> pictures;
};

// The page margins in millimetres; the bands carry their own page positions, so the margins
// only say how much of the paper the page uses.
struct Margins {
    double left = 0, top = 0, right = 0, bottom = 0;
};

class MissingItem : public std::runtime_error {
public:
    explicit MissingItem(const QString& name);
};

// One printed page: bands in the order they print, from top to bottom.
class Report {
public:
    explicit Report(QString name = {}) : name_(std::move(name)) {}

    QString name() const { return name_; }
    Margins margins;
    QList<Band> bands;

    Band& addBand(const QString& name, const QRect& geometry);
    // Items of any band by name; throw MissingItem.
    TextItem& text(const QString& name);
    const TextItem& text(const QString& name) const;
    PictureItem& picture(const QString& name);
    Band& band(const QString& name);
    const Band& band(const QString& name) const;
    bool hasText(const QString& name) const;

private:
    QString name_;
};

// One line of labels at a top, added to a band.
TextItem& addText(Band& band, const QString& name, const QString& caption, int left, int top,
                  int width, Alignment alignment = Alignment::Left);

// The footer every page ends with: "Emitido em :", the date ("dd/mm/yyyy") and the time of the
// moment the report was prepared, under a line along its top edge.
Band& addFooter(Report& report, const QRect& geometry, const QDateTime& issued);

// Reports printed one after the other as the pages of one document.
struct Document {
    QList<Report> pages;
};

} // namespace reports
