#include "gui/GridModel.h"

#include "ui/Grid.h"

#include <cstdio>
#include <exception>

namespace gui {

namespace {

const QString CurrentRowMark = QStringLiteral("\u25B6");

} // namespace

GridModel::GridModel(ui::Grid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(&grid), rows_(grid.rowCount()),
      columns_(static_cast<int>(grid.columns().size())), currentRow_(grid.currentRow()) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (grid_ == nullptr || !index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    return grid_->cellText(index.row(), index.column());
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (grid_ == nullptr || role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return section == currentRow_ ? CurrentRowMark : QString();
    }
    const QList<ui::GridColumn> columns = grid_->columns();
    return section >= 0 && section < columns.size() ? columns[section].title : QString();
}

bool GridModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && grid_ != nullptr && grid_->canFetchMore();
}

// Called by the view while it lays itself out or scrolls, never through the form: a failing
// statement is the error policy's (printed, not shown), and the next scroll tries again.
void GridModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) {
        return;
    }
    try {
        grid_->fetchMore();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error fetching rows of %s: %s\n", qPrintable(grid_->name()),
                     error.what());
        std::fflush(stderr);
    }
}

void GridModel::columnsChanged() {
    beginResetModel();
    columns_ = grid_ != nullptr ? static_cast<int>(grid_->columns().size()) : 0;
    endResetModel();
}

void GridModel::rowsChanged() {
    const int rows = grid_ != nullptr ? grid_->rowCount() : 0;
    const int previousRow = currentRow_;
    currentRow_ = grid_ != nullptr ? grid_->currentRow() : -1;
    if (rows > rows_ && grid_->appendingRows()) {
        beginInsertRows(QModelIndex(), rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
        return;
    }
    if (rows != rows_) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
        return;
    }
    if (rows_ > 0 && columns_ > 0) {
        emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {Qt::DisplayRole});
    }
    if (previousRow != currentRow_) {
        for (const int row : {previousRow, currentRow_}) {
            if (row >= 0 && row < rows_) {
                emit headerDataChanged(Qt::Vertical, row, row);
            }
        }
    }
}

} // namespace gui
