#include "ui/Grid.h"

#include "data/RecordBuffer.h"

#include <QScopedValueRollback>
#include <stdexcept>

namespace ui {

Grid::Grid(Form& form, const QString& name, Control* parent)
    : Control(OwnClass{}, form, Kind::Grid, name, parent) {}

void Grid::setBuffer(data::RecordBuffer* buffer) {
    disconnect(connection_);
    buffer_ = buffer;
    if (buffer != nullptr) {
        connection_ =
            connect(buffer, &data::RecordBuffer::changed, this, [this] { notify(Property::Rows); });
    }
    notify(Property::Rows);
}

void Grid::setColumns(const QList<GridColumn>& columns) {
    if (columns_ == columns) {
        return;
    }
    columns_ = columns;
    notify(Property::Columns);
}

void Grid::setColumn(int index, const QString& title, const QString& field) {
    if (index < 0 || index >= columns_.size()) {
        throw std::out_of_range(
            ("grid " + path() + " has no column " + QString::number(index)).toStdString());
    }
    QList<GridColumn> columns = columns_;
    columns[index].title = title;
    columns[index].field = field;
    setColumns(columns);
}

void Grid::addColumn(const GridColumn& column) {
    columns_.append(column);
    notify(Property::Columns);
}

int Grid::rowCount() const {
    return buffer_ != nullptr && buffer_->isActive() ? buffer_->rowCount() : 0;
}

bool Grid::canFetchMore() const {
    return rowCount() > 0 && buffer_->canFetchMore();
}

void Grid::fetchMore() {
    if (canFetchMore()) {
        const QScopedValueRollback appending(appending_, true);
        buffer_->fetchMore();
    }
}

void Grid::fetchAll() {
    if (canFetchMore()) {
        const QScopedValueRollback appending(appending_, true);
        buffer_->fetchAll();
    }
}

int Grid::currentRow() const {
    return rowCount() > 0 ? buffer_->currentRow() : -1;
}

bool Grid::selectRow(int row) {
    if (row < 0 || rowCount() == 0) {
        return false;
    }
    while (row >= rowCount() && canFetchMore()) {
        fetchMore();
    }
    if (row >= rowCount()) {
        return false;
    }
    buffer_->setCurrentRow(row);
    return true;
}

QString Grid::cellText(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_.size()) {
        return {};
    }
    const int position = buffer_->columnIndex(columns_[column].field);
    return position < 0 ? QString() : buffer_->textAt(row, position);
}

} // namespace ui
