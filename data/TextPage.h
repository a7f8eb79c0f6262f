#pragma once

#include "data/Value.h"

#include <QString>
#include <vector>

namespace data {

class Result;

// The cells of one result as the program's text, converted from UTF-8 once, when the rows arrive,
// into one block; the server's result is not kept. A grid reads every cell it paints: text()
// hands out a view into the block that owns a share of it, with no copy and no allocation.
class TextPage {
public:
    explicit TextPage(const Result& result);

    int rowCount() const { return rows_; }
    bool isNull(int row, int column) const;
    // Shares the block: the text keeps the whole page alive while it lives. For the grid's
    // painting, whose texts are gone once painted.
    QString text(int row, int column) const; // NULL reads as ""
    // A text of its own, for values the program keeps.
    Value value(int row, int column) const;

private:
    qsizetype cell(int row, int column) const { return qsizetype(row) * columns_ + column; }
    static qsizetype startOf(qsizetype mark) { return mark < 0 ? ~mark : mark; }

    int rows_ = 0;
    int columns_ = 0;
    QString block_; // every cell, each followed by a NUL, so that each piece ends like a QString
    // Where each cell starts in the block; one more for the end. A NULL cell is marked by a
    // negative start (the bitwise complement of the place it would take).
    std::vector<qsizetype> starts_;
};

inline QString TextPage::text(int row, int column) const {
    const qsizetype index = cell(row, column);
    const qsizetype start = startOf(starts_[index]);
    const qsizetype size = startOf(starts_[index + 1]) - start - 1;
    if (size == 0) {
        return QStringLiteral("");
    }
    // A piece of the block with its own reference to it: changing the piece copies it first, as
    // for any shared text; once the page is gone the piece owns the block alone.
    QString::DataPointer& whole = const_cast<QString&>(block_).data_ptr();
    whole.d_ptr()->ref();
    return QString(QString::DataPointer(whole.d_ptr(), whole.data() + start, size));
}

} // namespace data
