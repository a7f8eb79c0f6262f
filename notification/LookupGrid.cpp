#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"

namespace notification {

namespace {

// Enough to fill the grid and to tell none, one or more; the grid fetches the rest.
constexpr int firstLookupRows = 100;

} // namespace

data::RecordBuffer& TFrmModelo::beginLookup() {
    data::RecordBuffer& selecao = dm_.ClntDtStSeleciona;
    const bool holdsLast = lastLookup_ && selecao.isActive() && selecao.changeCount() == 0 &&
                           lastLookup_->input == userInput() && lastLookup_->sql == selecao.sql() &&
                           lastLookup_->params == selecao.params();
    if (!holdsLast) {
        lastLookup_.reset();
        selecao.close();
    }
    selecao.clearSql();
    return selecao;
}

void TFrmModelo::openLookup(data::RecordBuffer& selecao) {
    if (lastLookup_ && lastLookup_->sql == selecao.sql() &&
        lastLookup_->params == selecao.params()) {
        selecao.first();
        return;
    }
    selecao.openPaged(firstLookupRows);
    const std::optional<quint64> input = userInput();
    if (input) {
        lastLookup_ = LastLookup{*input, selecao.sql(), selecao.params()};
    } else {
        lastLookup_.reset();
    }
}

void TFrmModelo::placeLookupGrid(ui::TFramSeleciona& frame) {
    frame.DBGrdSeleciona.setBuffer(&dm_.ClntDtStSeleciona);
    if (&frame == FramSelecionaPrincipal) {
        frame.setLeft(100);
    }
    frame.setTop(250);
}

void TFrmModelo::showLookupGrid(ui::TFramSeleciona& frame, const LookupColumns& columns) {
    ui::Grid& grid = frame.DBGrdSeleciona;
    grid.setColumn(0, columns.codeTitle, columns.codeField);
    grid.setColumn(1, columns.nameTitle, columns.nameField);
    frame.show();
}

} // namespace notification
