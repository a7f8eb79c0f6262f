#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"
#include "ui/Keys.h"

namespace notification {

void TFrmModelo::FramSelecionaPrincipalDBGrdSelecionaKeyPress(QChar& key) {
    if (ScrollBox1->isEnabled() && ScrollBox2->isEnabled()) {
        enableTopRow({}, true);
    }
    if (key == ui::keys::Esc) {
        PageControl1->setEnabled(true);
        ScrollBox1->setEnabled(true);
        escapeMainGrid();
    } else if (key == ui::keys::Enter) {
        TFrmModelo::FramSelecionaPrincipalDBGrdSelecionaDblClick();
    }
}

void TFrmModelo::FramSelecionaPrincipalDBGrdSelecionaDblClick() {
    enableAroundMainGrid(true);
    PageControl1->setActivePage(*TabSheet1);
    pickInMainGrid();
    FramSelecionaPrincipal->hide();
}

// The main grid answers a level of the place of notification or of the residence.
const AddressLevel* TFrmModelo::mainGridLevel() const {
    const AddressLevel* level = levelOf(lookupOrigin);
    return level != nullptr && addressOf(*level).grid == FramSelecionaPrincipal ? level : nullptr;
}

void TFrmModelo::pickInMainGrid() {
    const AddressLevel* level = mainGridLevel();
    if (level == nullptr) {
        return;
    }
    const data::RecordBuffer& selecao = dm_.ClntDtStSeleciona;
    std::optional<Place> row;
    if (selecao.isActive() && !selecao.isEmpty()) {
        row = Place{selecao.text(1), selecao.text(0),
                    level->cnes != nullptr ? selecao.text(2) : QString()};
    }
    pickLevel(*level, row);
}

// The residence country is left alone whichever UF was escaped from.
void TFrmModelo::escapeMainGrid() {
    if (const AddressLevel* level = mainGridLevel()) {
        escapeLevel(*level);
    }
}

} // namespace notification
