#pragma once

#include <QDateTime>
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
// losing characters, unless the item is fitted, when it is condensed to its box's width (a value
// printed in a box of the paper form). A wrapped item breaks its caption into lines of its width;
// when they need more height than its box, its band grows and the bands below it move down.
struct TextItem {
    QString name;
    QString caption;
    QRect box; // relative to its band
    Alignment alignment = Alignment::Left;
    bool framed = false; // a line on all four sides of the box
    bool bold = true;
    bool wrapped = false;
    bool fitted = false;
};

// How the paper form prints a text of its own.
enum class FormStyle {
    Caption,     // the name of a box, small and plain
    Legend,      // the codes a box accepts, under its caption
    Title,       // the form's name, large and bold, centred
    Heading,     // a section's name across the page, bold
    SideHeading, // a section's name up the left side, bold
};

struct FormText {
    QString text;
    QRect box; // relative to the band
    FormStyle style = FormStyle::Caption;
};

// A box of the paper form, drawn in the form's colours under the printed values: its frame,
// shaded for headings, and the texts the paper prints in it.
struct FormBox {
    QRect frame; // relative to its band
    bool shaded = false;
    QList<FormText> texts;
    // A wrapped item whose growth the frame follows down; empty when the frame keeps its size.
    QString growsWith = {};
};

struct Band {
    QString name;
    QRect geometry; // relative to the page
    bool lineOnTop = false;
    QList<TextItem> texts;
    QList<FormBox> form; // drawn first, under the texts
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
