#include "TestDatabase.h"
#include "UiTestSupport.h"
#include "data/Connection.h"
#include "data/RecordBuffer.h"
#include "ui/Edit.h"
#include "ui/FramSeleciona.h"
#include "ui/Keys.h"
#include "ui/PageControl.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using ui::Kind;

// A municipality lookup wired the way the forms wire theirs: Enter in the name runs the lookup,
// a unique match fills the field, anything else shows the selection frame, and the grid's
// handlers pick, cancel and release the form.
class UiPickFlow : public ::testing::Test {
protected:
    UiPickFlow() {
        db.exec("create table t_municipio (co_municipio varchar(6), no_municipio varchar(60))");
        db.exec("insert into t_municipio values ('355030', 'SAO PAULO'),"
                " ('330490', 'SAO GONCALO'), ('354850', 'SANTOS'), ('330455', 'RIO DE JANEIRO')");
        connection = data::Connection::open({testsupport::TestDatabase::host(), db.name(),
                                             QStringLiteral("postgres"), std::nullopt,
                                             testsupport::TestDatabase::port()});
        selection = std::make_unique<data::RecordBuffer>(*connection, "ClntDtStSeleciona");
        wire();
    }

    void wire() {
        name.onKeyPress = [this](QChar& key) {
            if (key == ui::keys::Enter) {
                lookup();
            }
        };
        ui::Grid& grid = frame.DBGrdSeleciona;
        grid.onEnter = [this] { enableForm(false); };
        grid.onKeyPress = [this](QChar& key) {
            if (key == ui::keys::Enter) {
                pick();
            } else if (key == ui::keys::Esc) {
                enableForm(true);
                name.setText(QString());
                code.setText(QString());
                frame.hide();
                form.setFocus(name);
            }
        };
        grid.onDblClick = [this] { pick(); };
        grid.onExit = [this] {
            frame.hide();
            enableForm(true);
        };
    }

    void lookup() {
        selection->close();
        selection->setSql({"select co_municipio, no_municipio", "  from t_municipio",
                           " where no_municipio like :nome", " order by no_municipio"});
        selection->setParam("nome", name.text() + "%");
        selection->open();
        if (selection->rowCount() == 1) {
            name.setText(selection->text(1));
            code.setText(selection->text(0));
            return;
        }
        frame.DBGrdSeleciona.setBuffer(selection.get());
        frame.DBGrdSeleciona.setColumn(0, "CÓDIGO IBGE", "co_municipio");
        frame.DBGrdSeleciona.setColumn(1, "MUNICÍPIO", "no_municipio");
        frame.show();
    }

    void pick() {
        enableForm(true);
        if (selection->rowCount() > 0) {
            name.setText(selection->text(1));
            code.setText(selection->text(0));
            form.setFocus(next);
        } else {
            name.setText(QString());
            code.setText(QString());
            form.setFocus(name);
        }
        frame.hide();
    }

    void enableForm(bool enabled) {
        pages.setEnabled(enabled);
        box.setEnabled(enabled);
        save.setEnabled(enabled);
    }

    testsupport::TestDatabase db;
    std::unique_ptr<data::Connection> connection;
    std::unique_ptr<data::RecordBuffer> selection;
    ui::Form form;
    ui::Control& save = form.add<ui::Control>(Kind::SpeedButton, "BtBtnSalvar");
    ui::PageControl& pages = form.add<ui::PageControl>("PageControl1");
    ui::TabSheet& sheet1 = form.add<ui::TabSheet>("TabSheet1", pages);
    ui::TabSheet& sheet2 = form.add<ui::TabSheet>("TabSheet2", pages);
    ui::Control& box = form.add<ui::Control>(Kind::ScrollBox, "ScrollBox1", &sheet1);
    ui::Edit& name = form.add<ui::Edit>(Kind::Edit, "EdtNomeMunicipioNotificacao", &box);
    ui::Edit& code = form.add<ui::Edit>(Kind::DBEdit, "DBEdtCodMunicipioNotificacao", &box);
    ui::Edit& next = form.add<ui::Edit>(Kind::Edit, "EdtNomeUnidadeNotificacao", &box);
    ui::TFramSeleciona& frame = form.add<ui::TFramSeleciona>("FramSelecionaPrincipal");
};

TEST_F(UiPickFlow, UniqueMatchFillsTheFieldWithoutTheFrame) {
    form.setFocus(name);
    form.typeText("RIO");
    form.pressKey(ui::keys::Enter);
    EXPECT_EQ(name.text(), "RIO DE JANEIRO");
    EXPECT_EQ(code.text(), "330455");
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(form.focused(), &name);
}

TEST_F(UiPickFlow, SeveralMatchesArePickedFromTheGridWithEnter) {
    form.setFocus(name);
    form.typeText("SA");
    form.pressKey(ui::keys::Enter);
    ui::Grid& grid = frame.DBGrdSeleciona;
    ASSERT_TRUE(frame.isVisible());
    EXPECT_EQ(form.focused(), &grid);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.columns()[0].title, "CÓDIGO IBGE");
    EXPECT_EQ(grid.cellText(0, 1), "SANTOS");
    EXPECT_FALSE(box.isEnabled());
    EXPECT_FALSE(save.isEnabled());

    int saves = 0;
    save.onClick = [&] { ++saves; };
    form.click(save);
    form.click(sheet2);
    EXPECT_EQ(saves, 0) << "while the grid has the focus nothing else can be used";
    EXPECT_EQ(pages.activePage(), &sheet1);

    EXPECT_TRUE(grid.selectRow(2));
    form.pressKey(ui::keys::Enter);
    EXPECT_EQ(name.text(), "SAO PAULO");
    EXPECT_EQ(code.text(), "355030");
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(form.focused(), &next);
    EXPECT_TRUE(box.isEnabled());
    EXPECT_TRUE(pages.isEnabled());
    EXPECT_TRUE(save.isEnabled());
}

TEST_F(UiPickFlow, DoubleClickPicksTheCurrentRow) {
    form.setFocus(name);
    form.typeText("SAO");
    form.pressKey(ui::keys::Enter);
    frame.DBGrdSeleciona.selectRow(0);
    form.dblClick(frame);
    EXPECT_EQ(name.text(), "SAO GONCALO");
    EXPECT_EQ(code.text(), "330490");
    EXPECT_EQ(form.focused(), &next);
}

TEST_F(UiPickFlow, EscCancelsAndReturnsToTheEmptiedField) {
    form.setFocus(name);
    form.typeText("SA");
    form.pressKey(ui::keys::Enter);
    form.pressKey(ui::keys::Esc);
    EXPECT_EQ(name.text(), "");
    EXPECT_EQ(code.text(), "");
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(form.focused(), &name);
    EXPECT_TRUE(box.isEnabled());
}

TEST_F(UiPickFlow, NoMatchShowsTheEmptyFrameAndEnterReturnsToTheField) {
    form.setFocus(name);
    form.typeText("XYZ");
    form.pressKey(ui::keys::Enter);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.DBGrdSeleciona.rowCount(), 0);
    form.pressKey(ui::keys::Enter);
    EXPECT_EQ(name.text(), "");
    EXPECT_EQ(form.focused(), &name);
    EXPECT_FALSE(frame.isVisible());
}

} // namespace
