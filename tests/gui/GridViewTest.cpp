#include "GuiTestSupport.h"
#include "TestDatabase.h"
#include "data/Connection.h"
#include "data/RecordBuffer.h"
#include "gui/FormView.h"
#include "gui/GridModel.h"
#include "ui/FramSeleciona.h"
#include "ui/Keys.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int Rows = 100000;

// A selection frame over a buffer of 100,000 rows, as a lookup of a large table fills it.
class GridViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        guitest::application();
        database = std::make_unique<testsupport::TestDatabase>();
        connection = data::Connection::open({testsupport::TestDatabase::host(), database->name(),
                                             QStringLiteral("postgres"), std::nullopt,
                                             testsupport::TestDatabase::port()});
    }
    static void TearDownTestSuite() {
        connection.reset();
        database.reset();
    }

    void SetUp() override {
        buffer.setSql({QStringLiteral("select g as codigo, 'NOME ' || g as nome, g % 7 as resto"),
                       QStringLiteral("from generate_series(1, 100000) g"),
                       QStringLiteral("order by g")});
        buffer.open();
        frame.setGeometry(100, 250, 548, 124);
        grid.setBuffer(&buffer);
        grid.setColumn(0, QStringLiteral("CÓDIGO"), QStringLiteral("codigo"));
        grid.setColumn(1, QStringLiteral("NOME"), QStringLiteral("nome"));
        grid.addColumn({QStringLiteral("RESTO"), QStringLiteral("resto"), 40, false});
        form.setGeometry({0, 0, 795, 578});
    }

    // Shows the window with the frame open and the grid focused, as a lookup leaves it.
    void showView() {
        view = std::make_unique<gui::FormView>(form, QString());
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        frame.show();
        table = qobject_cast<QTableView*>(view->widgetFor(grid));
        ASSERT_NE(table, nullptr);
    }

    static std::unique_ptr<testsupport::TestDatabase> database;
    static std::unique_ptr<data::Connection> connection;

    data::RecordBuffer buffer{*connection, QStringLiteral("ClntDtStSeleciona")};
    ui::Form form{QStringLiteral("FrmGrade")};
    ui::TFramSeleciona& frame = form.add<ui::TFramSeleciona>(QStringLiteral("FramSeleciona"));
    ui::Grid& grid = frame.DBGrdSeleciona;
    std::unique_ptr<gui::FormView> view;
    QTableView* table = nullptr;
};

std::unique_ptr<testsupport::TestDatabase> GridViewTest::database;
std::unique_ptr<data::Connection> GridViewTest::connection;

TEST_F(GridViewTest, TheModelReadsCellsStraightFromTheBuffer) {
    gui::GridModel model(grid);
    EXPECT_EQ(model.rowCount(), Rows);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.data(model.index(Rows - 1, 1)).toString(), QStringLiteral("NOME 100000"));
    EXPECT_EQ(model.data(model.index(Rows - 1, 0)).toString(), QStringLiteral("100000"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("NOME"));
    EXPECT_EQ(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("\u25B6"));
    EXPECT_EQ(model.headerData(1, Qt::Vertical).toString(), QString());

    // A value written into the buffer shows without any copy to refresh.
    buffer.setCurrentRow(Rows - 1);
    buffer.setText(QStringLiteral("nome"), QStringLiteral("ALTERADO"));
    EXPECT_EQ(model.data(model.index(Rows - 1, 1)).toString(), QStringLiteral("ALTERADO"));
}

TEST_F(GridViewTest, TheTableShowsTheColumnsTheFormGives) {
    showView();
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->geometry(), QRect(3, 5, 539, 113));
    EXPECT_EQ(view->widgetFor(frame)->geometry(), QRect(100, 250, 548, 124));
    EXPECT_EQ(table->model()->rowCount(), Rows);
    EXPECT_EQ(table->columnWidth(0), 75);
    EXPECT_EQ(table->columnWidth(1), 425);
    EXPECT_FALSE(table->isColumnHidden(1));
    EXPECT_TRUE(table->isColumnHidden(2));
    EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("CÓDIGO"));
    EXPECT_EQ(table->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(QApplication::focusWidget(), table);

    grid.setColumn(1, QStringLiteral("MUNICÍPIO"), QStringLiteral("nome"));
    EXPECT_EQ(table->model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("MUNICÍPIO"));

    const QString folder = QStringLiteral(KORVA_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(view->widgetFor(frame)->grab().save(QDir(folder).filePath("selection-grid.png")));
}

TEST_F(GridViewTest, TheSelectionFollowsTheBuffersCurrentRow) {
    showView();
    EXPECT_EQ(table->currentIndex().row(), 0);
    buffer.setCurrentRow(Rows - 1);
    EXPECT_EQ(table->currentIndex().row(), Rows - 1);
    EXPECT_TRUE(table->selectionModel()->isRowSelected(Rows - 1, QModelIndex()));
    EXPECT_EQ(table->selectionModel()->selectedRows().size(), 1);
}

TEST_F(GridViewTest, KeysAndClicksMoveTheRowThroughTheForm) {
    showView();
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(buffer.currentRow(), 1);
    QTest::keyClick(table, Qt::Key_End);
    EXPECT_EQ(buffer.currentRow(), Rows - 1);
    EXPECT_EQ(table->currentIndex().row(), Rows - 1);
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(buffer.currentRow(), Rows - 1);
    QTest::keyClick(table, Qt::Key_Home);
    EXPECT_EQ(buffer.currentRow(), 0);

    const QPoint third = table->visualRect(table->model()->index(2, 1)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, third);
    EXPECT_EQ(buffer.currentRow(), 2);
    EXPECT_EQ(table->currentIndex().row(), 2);
}

TEST_F(GridViewTest, EnterAndDoubleClickReachTheGridsHandlers) {
    QStringList picked;
    grid.onKeyPress = [&](QChar& key) {
        if (key == ui::keys::Enter) {
            picked.append(buffer.text(QStringLiteral("nome")));
        }
    };
    grid.onDblClick = [&] { picked.append(buffer.text(QStringLiteral("nome"))); };
    showView();
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Return);
    const QPoint fourth = table->visualRect(table->model()->index(3, 1)).center();
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, fourth);
    EXPECT_EQ(picked, (QStringList{QStringLiteral("NOME 2"), QStringLiteral("NOME 4")}));
}

TEST_F(GridViewTest, AReopenedBufferWithOtherRowsShowsThem) {
    showView();
    buffer.close();
    EXPECT_EQ(table->model()->rowCount(), 0);
    buffer.setSql({QStringLiteral("select g as codigo, 'OUTRO ' || g as nome, 0 as resto"),
                   QStringLiteral("from generate_series(1, 3) g")});
    buffer.open();
    EXPECT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(table->model()->index(2, 1).data().toString(), QStringLiteral("OUTRO 3"));
    EXPECT_EQ(table->currentIndex().row(), 0);
}

// A lookup's buffer fetches its rows a page at a time: scrolling to the bottom brings the next
// page where the user is, and End brings the rest of the list.
TEST_F(GridViewTest, APagedListGrowsAsItScrollsAndEndReachesItsLastRow) {
    buffer.openPaged(100);
    showView();
    QSignalSpy resets(table->model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(table->model(), &QAbstractItemModel::rowsInserted);
    ASSERT_EQ(table->model()->rowCount(), 100);
    EXPECT_TRUE(table->model()->canFetchMore({}));

    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(table->model()->rowCount(), 300);
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_EQ(buffer.currentRow(), 0);
    EXPECT_GT(table->verticalScrollBar()->value(), 0);

    QTest::keyClick(table, Qt::Key_End);
    EXPECT_EQ(table->model()->rowCount(), Rows);
    EXPECT_EQ(buffer.currentRow(), Rows - 1);
    EXPECT_EQ(table->currentIndex().row(), Rows - 1);
    EXPECT_EQ(resets.size(), 0);
    EXPECT_FALSE(table->model()->canFetchMore({}));
}

TEST_F(GridViewTest, HidingTheFrameHidesTheTable) {
    showView();
    frame.hide();
    EXPECT_FALSE(view->widgetFor(frame)->isVisible());
    EXPECT_FALSE(table->isVisible());
}

// A lookup that found nothing says so inside the grid, without a box; Enter and Esc still reach
// the grid's handlers.
TEST_F(GridViewTest, AnEmptyListSaysSoInsideItsBody) {
    showView();
    auto* note = table->viewport()->findChild<QLabel*>();
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisible());

    QStringList keys;
    grid.onKeyPress = [&](QChar& key) { keys << QString::number(key.unicode()); };
    buffer.close();
    buffer.setSql({QStringLiteral("select 1 as codigo, 'X' as nome, 0 as resto where false")});
    buffer.open();
    QApplication::processEvents();
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("Nenhum registro encontrado"));
    EXPECT_TRUE(table->viewport()->rect().contains(note->geometry()));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(table)->text(QAccessible::Description),
              QStringLiteral("Nenhum registro encontrado"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    ASSERT_TRUE(form.setFocus(grid));
    QTest::keyClick(table, Qt::Key_Return);
    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_EQ(keys, (QStringList{"13", "27"}));

    buffer.close();
    buffer.setSql({QStringLiteral("select 1 as codigo, 'X' as nome, 0 as resto")});
    buffer.open();
    QApplication::processEvents();
    EXPECT_FALSE(note->isVisible());
}

} // namespace
