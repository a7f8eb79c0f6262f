#include "TestDatabase.h"
#include "UiTestSupport.h"
#include "data/Connection.h"
#include "data/RecordBuffer.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Grid.h"
#include "ui/Keys.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using data::RecordBuffer;
using ui::Kind;

class UiBinding : public ::testing::Test {
protected:
    UiBinding() {
        db.exec("create table t_notificacao (id integer primary key, nu_notificacao varchar(7),"
                " tp_sexo varchar(1), tp_fluxo_retorno varchar(1))");
        db.exec("insert into t_notificacao values (1, '0000001', 'M', '1'),"
                " (2, '0000002', null, '0')");
        connection = data::Connection::open({testsupport::TestDatabase::host(), db.name(),
                                             QStringLiteral("postgres"), std::nullopt,
                                             testsupport::TestDatabase::port()});
        buffer = std::make_unique<RecordBuffer>(*connection, "ClntDtStNotificacao");
        buffer->setSql({"select id, nu_notificacao, tp_sexo, tp_fluxo_retorno",
                        "  from t_notificacao", " order by id"});
        buffer->open();
    }

    testsupport::TestDatabase db;
    std::unique_ptr<data::Connection> connection;
    std::unique_ptr<RecordBuffer> buffer;
    ui::Form form;
    ui::Edit& number = form.add<ui::Edit>(Kind::DBEdit, "DBEdtNumeroNotificacao");
    ui::Edit& sex = form.add<ui::Edit>(Kind::DBEdit, "DBEdtSexo");
};

TEST_F(UiBinding, BoundEditShowsTheColumnOfTheCurrentRow) {
    QStringList changes;
    sex.onChange = [&] { changes.append(sex.text()); };
    number.bind(buffer.get(), "nu_notificacao");
    sex.bind(buffer.get(), "tp_sexo");
    EXPECT_EQ(number.text(), "0000001");
    EXPECT_EQ(sex.text(), "M");

    buffer->setCurrentRow(1);
    EXPECT_EQ(number.text(), "0000002");
    EXPECT_EQ(sex.text(), "") << "NULL shows as the empty text";

    buffer->setCurrentRow(0);
    buffer->close();
    EXPECT_EQ(number.text(), "");
    EXPECT_EQ(changes, QStringList({"M", "", "M", ""})) << "each refresh that changes the text";
    EXPECT_EQ(buffer->state(), RecordBuffer::State::Inactive);
}

TEST_F(UiBinding, TypedTextIsWrittenBackOnceWithoutALoop) {
    sex.bind(buffer.get(), "tp_sexo");
    int changes = 0;
    sex.onChange = [&] { ++changes; };
    form.setFocus(sex);
    form.pressKey(u'F');
    EXPECT_EQ(buffer->state(), RecordBuffer::State::Edit);
    EXPECT_EQ(buffer->value("tp_sexo"), data::Value("F"));
    EXPECT_EQ(sex.text(), "F");
    EXPECT_EQ(changes, 1);

    form.pressKey(ui::keys::Backspace);
    EXPECT_EQ(buffer->value("tp_sexo"), data::Value()) << "the empty text is written as NULL";
    EXPECT_EQ(changes, 2);
}

TEST_F(UiBinding, TextSetByCodeReachesEveryControlOnTheColumn) {
    auto& twin = form.add<ui::Edit>(Kind::DBEdit, "DBEdtSexoOculto");
    number.bind(buffer.get(), "nu_notificacao");
    sex.bind(buffer.get(), "tp_sexo");
    twin.bind(buffer.get(), "tp_sexo");
    QStringList changes;
    sex.onChange = [&] { changes.append("sex " + sex.text()); };
    twin.onChange = [&] { changes.append("twin " + twin.text()); };

    sex.setText("I");
    EXPECT_EQ(buffer->text("tp_sexo"), "I");
    EXPECT_EQ(twin.text(), "I");
    EXPECT_EQ(changes, QStringList({"twin I", "sex I"}));
    EXPECT_EQ(number.text(), "0000001");
}

TEST_F(UiBinding, TypedValueReachesTheDatabaseOnApply) {
    sex.bind(buffer.get(), "tp_sexo");
    buffer->setCurrentRow(1);
    form.setFocus(sex);
    form.typeText("f");
    buffer->post();
    EXPECT_EQ(buffer->apply(), 0);
    EXPECT_EQ(db.scalar("select tp_sexo from t_notificacao where id = 2"), "f");
}

TEST_F(UiBinding, ClosedBufferRefusesTypingButRunsTheHandlers) {
    sex.bind(buffer.get(), "tp_sexo");
    buffer->close();
    QString seen;
    sex.onKeyPress = [&](QChar& key) { seen.append(key); };
    form.setFocus(sex);
    form.typeText("M");
    EXPECT_EQ(seen, "M");
    EXPECT_EQ(sex.text(), "");
}

TEST_F(UiBinding, BoundCheckBoxFollowsAndWritesItsValues) {
    auto& box = form.add<ui::CheckBox>("DBChckBxFluxoRetorno");
    box.setCheckValues("1", "0");
    QList<bool> clicks;
    box.onClick = [&] { clicks.append(box.isChecked()); };
    box.bind(buffer.get(), "tp_fluxo_retorno");
    EXPECT_TRUE(box.isChecked());

    buffer->setCurrentRow(1);
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(clicks, QList<bool>({true, false})) << "a refresh that changes the state clicks";

    form.click(box);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(buffer->text("tp_fluxo_retorno"), "1");
    EXPECT_EQ(buffer->state(), RecordBuffer::State::Edit);
    box.setChecked(false);
    EXPECT_EQ(buffer->text("tp_fluxo_retorno"), "0");
    EXPECT_EQ(clicks.size(), 4);
}

TEST_F(UiBinding, GridShowsTheBufferRows) {
    ui::Grid& grid = form.add<ui::Grid>("DBGrid");
    grid.setColumns({{"NÚMERO", "nu_notificacao", 75, true}, {"SEXO", "tp_sexo", 40, true}});
    int rowSignals = 0;
    QObject::connect(&grid, &ui::Control::changed, [&](ui::Control*, ui::Property p) {
        rowSignals += p == ui::Property::Rows ? 1 : 0;
    });
    grid.setBuffer(buffer.get());
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cellText(1, 0), "0000002");
    EXPECT_EQ(grid.cellText(1, 1), "");
    EXPECT_TRUE(grid.selectRow(1));
    EXPECT_EQ(buffer->currentRow(), 1);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_FALSE(grid.selectRow(2));
    EXPECT_EQ(rowSignals, 2);
    buffer->close();
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(grid.currentRow(), -1);
}

} // namespace
