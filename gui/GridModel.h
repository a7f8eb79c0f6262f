#pragma once

#include <QAbstractTableModel>
#include <QPointer>

namespace ui {
class Grid;
}

namespace gui {

// The rows of a ui::Grid for a QTableView. Cells are read from the grid's record buffer when the
// view paints them; nothing is copied, so a buffer of any size shows at once. The vertical
// header marks the current row.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(ui::Grid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // A long list comes in pages: the view asks for the next one as it scrolls to the bottom.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // The grid's columns changed: titles, fields or their number.
    void columnsChanged();
    // The buffer changed (rows, values, current row or the buffer itself).
    void rowsChanged();

private:
    QPointer<ui::Grid> grid_;
    int rows_ = 0;
    int columns_ = 0;
    int currentRow_ = -1;
};

} // namespace gui
