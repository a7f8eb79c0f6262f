#include "reports/ReportModel.h"

namespace reports {

namespace {

// One printed line of the 11-pixel type.
constexpr int LineHeight = 16;

TextItem* findText(QList<Band>& bands, const QString& name) {
    for (Band& band : bands) {
        for (TextItem& item : band.texts) {
            if (item.name == name) {
                return &item;
            }
        }
    }
    return nullptr;
}

} // namespace

MissingItem::MissingItem(const QString& name)
    : std::runtime_error("the report has no item named " + name.toStdString()) {}

Band& Report::addBand(const QString& name, const QRect& geometry) {
    bands.append(Band{name, geometry, false, {}, {}});
    return bands.last();
}

TextItem& Report::text(const QString& name) {
    if (TextItem* item = findText(bands, name)) {
        return *item;
    }
    throw MissingItem(name);
}

const TextItem& Report::text(const QString& name) const {
    return const_cast<Report*>(this)->text(name);
}

bool Report::hasText(const QString& name) const {
    return findText(const_cast<Report*>(this)->bands, name) != nullptr;
}

Band& Report::band(const QString& name) {
    for (Band& band : bands) {
        if (band.name == name) {
            return band;
        }
    }
    throw MissingItem(name);
}

const Band& Report::band(const QString& name) const {
    return const_cast<Report*>(this)->band(name);
}

TextItem& addText(Band& band, const QString& name, const QString& caption, int left, int top,
                  int width, Alignment alignment) {
    band.texts.append(TextItem{name, caption, QRect(left, top, width, LineHeight), alignment});
    return band.texts.last();
}

Band& addFooter(Report& report, const QRect& geometry, const QDateTime& issued) {
    Band& footer = report.addBand(QStringLiteral("RLBand2"), geometry);
    footer.lineOnTop = true;
    addText(footer, QStringLiteral("RLLblEmitidoEm"), QStringLiteral("Emitido em :"), 4, 1, 76);
    addText(footer, QStringLiteral("RLSystemInfoData"),
            issued.toString(QStringLiteral("dd/MM/yyyy")), 83, 1, 74);
    addText(footer, QStringLiteral("RLSystemInfoHora"), issued.toString(QStringLiteral("HH:mm:ss")),
            160, 1, 60);
    return footer;
}

} // namespace reports
