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

    int rowCount() const;
    int currentRow() const; // -1 without rows
    // Makes the row current, as clicking it would; false when there is no such row.
    bool selectRow(int row);
    // The text of a grid column (by its index in columns()) in a row; NULL shows as empty.
    QString cellText(int row, int column) const;

private:
    QPointer<data::RecordBuffer> buffer_;
    QMetaObject::Connection connection_;
    QList<GridColumn> columns_;
};

} // namespace ui
