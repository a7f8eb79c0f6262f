#pragma once

#include "FormTestSupport.h"
#include "common/Scrambler.h"
#include "data/Connection.h"
#include "notification/PlaceQuery.h"
#include "ui/Keys.h"

#include <functional>

namespace notificationtest {

// A new notification of A90 at the installation (Brasília), with its number typed and the focus
// in the UF of notification, whose entry records "DF": a lookup that opens the grid leaves the
// UF unchanged and nothing else runs on the way.
class PlaceTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        common::Clock::setFixed(QDateTime(QDate(2009, 3, 10), QTime(10, 0)));
        f = &launch({appendA90});
        f->typeText("123");
        ASSERT_TRUE(f->setFocus(*f->EdtUFNotificacao));
        boxes.clearShown();
    }

    // The record's modes: seeded before a handler, read after it.
    notification::RecordState& record() { return FormProbe::record(*f); }

    // The query the form's lookups run, as they run it.
    notification::Matches find(notification::PlaceKind kind, const notification::Place& typed,
                               const notification::Scope& scope = {}) {
        notification::PlaceQuery query(*dm, context, [] { return std::optional<quint64>(); });
        return query(kind, typed, scope);
    }

    // What a query found: the one place (empty names for none or several) and how many rows.
    static void expectFound(const notification::Matches& found, const QString& name,
                            const QString& code, int rows) {
        EXPECT_EQ(found.place.name, name);
        EXPECT_EQ(found.place.code, code);
        EXPECT_EQ(found.rows, rows);
    }

    // The residence lies in Brasília, as if its UF and municipality had been picked.
    void residenceInBrasilia() {
        f->DBEdtUFResidencia->setText("53");
        f->EdtNomeMunicipioResidencia->setText("BRASILIA");
        f->DBEdtCodMunicipioResidencia->setText("530010");
    }

    // The user types text into the field, over what it held, and presses Enter.
    void enterIn(ui::Edit& field, const QString& text) {
        ASSERT_TRUE(f->setFocus(field));
        field.selectAll();
        f->typeText(text);
        f->pressKey(ui::keys::Enter);
    }

    data::Connection& connection() { return conexao->SQLCnctnKorvaNet(); }

    // The statements that running `action` sent to the server.
    QList<data::Connection::Statement> statementsOf(const std::function<void()>& action) {
        connection().startRecording();
        action();
        connection().stopRecording();
        return connection().recorded();
    }

    // Column `position` of every row of the selection buffer.
    QStringList selectionColumn(int position) const {
        QStringList texts;
        const data::RecordBuffer& selecao = dm->ClntDtStSeleciona;
        for (int row = 0; row < selecao.rowCount(); ++row) {
            texts << selecao.textAt(row, position);
        }
        return texts;
    }

    // Closes the grid, if open, and goes back to the UF of notification.
    void closeGrid() {
        f->FramSelecionaPrincipal->hide();
        f->FramSelInvestiga->hide();
        f->setFocus(*f->EdtUFNotificacao);
        boxes.clearShown();
    }

    bool mainGridOpen() const {
        return f->FramSelecionaPrincipal->isVisible() &&
               f->focused() == &f->FramSelecionaPrincipal->DBGrdSeleciona;
    }

    // Stores a notification of `cid` with the key 0000123, 05/03/2009, 530010, of a man aged 30;
    // `columns` and `values` add to it (SQL texts).
    void store(const QString& columns = QString(), const QString& values = QString(),
               const QString& cid = QStringLiteral("A90")) {
        db.exec("insert into dbkorva.tb_notificacao (co_cid, nu_notificacao, dt_notificacao,"
                " co_municipio_notificacao, co_uf_notificacao, nu_idade, tp_sexo" +
                (columns.isEmpty() ? QString() : ", " + columns) + ") values ('" + cid +
                "', '0000123', '2009-03-05', '530010', '53', '4030', 'M'" +
                (values.isEmpty() ? QString() : ", " + values) + ")");
    }

    // A text as an SQL literal.
    static QString literal(const QString& text) {
        return "'" + QString(text).replace("'", "''") + "'";
    }

    TFrmModelo* f = nullptr;
};

} // namespace notificationtest
