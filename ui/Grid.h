#pragma once

#include "data/RecordBuffer.h"
#include "ui/Control.h"

#include <QMetaObject>
#include <QPointer>

namespace ui {

struct GridColumn {
    QString title;
    QString field; // a column of the buffer
    int width = 64;
    bool visible = true;

    friend bool operator==(const GridColumn&, const GridColumn&) = default;
};

// A data grid over the rows of a record buffer; its current row is the buffer's current row.
// Keys only reach the handlers; the view shows the rows read-only, one whole row selected.
class Grid : public Control {
    Q_OBJECT
public:
    Grid(Form& form, const QString& name, Control* parent = nullptr);

    void setBuffer(data::RecordBuffer* buffer);
    data::RecordBuffer* buffer() const { return buffer_.data(); }

    QList<GridColumn> columns() const { return columns_; }
    void setColumns(const QList<GridColumn>& columns);
    // Title and field of an existing column.
    void setColumn(int index, const QString& title, const QString& field);
    void addColumn(const GridColumn& column);

    // The rows fetched so far. A long list comes in pages: the view asks for more as the user
    // scrolls, and for all of it when the user jumps to the end.
    int rowCount() const;
    bool canFetchMore() const;
    void fetchMore();
    void fetchAll();
    // True while rows fetched are being added at the end: the view keeps its place.
    bool appendingRows() const { return appending_; }
    int currentRow() const; // -1 without rows
    // Makes the row current, as clicking it would, fetching up to it; false when there is no
    // such row.
    bool selectRow(int row);
    // The text of a grid column (by its index in columns()) in a row; NULL shows as empty.
    QString cellText(int row, int column) const;

private:
    QPointer<data::RecordBuffer> buffer_;
    QMetaObject::Connection connection_;
    QList<GridColumn> columns_;
    bool appending_ = false;
};

} // namespace ui
