#include "conclusion/TFrmConclusao.h"
#include "ui/Keys.h"

namespace conclusion {

using notification::AddressLevel;
using notification::LookupOrigin;
using notification::Place;

const AddressLevel* TFrmConclusao::infectionLevel() const {
    const AddressLevel* level = levelOf(lookupOrigin);
    return level != nullptr && infection_.find(level->origin) == level ? level : nullptr;
}

void TFrmConclusao::FramSelInvestigaDBGrdSelecionaDblClick() {
    TFrmModelo::FramSelInvestigaDBGrdSelecionaDblClick();
    PageControl1->setActivePage(*TabSheet2);
    if (const AddressLevel* level = infectionLevel()) {
        const ui::Grid& grid = FramSelInvestiga->DBGrdSeleciona;
        const int row = grid.currentRow();
        pickLevel(*level, row >= 0 ? std::optional<Place>(
                                         Place{grid.cellText(row, 1), grid.cellText(row, 0), {}})
                                   : std::nullopt);
    }
    FramSelInvestiga->hide();
}

// A federal unit is Brazilian; a country other than Brazil closes the Brazilian levels; a
// municipality or neighbourhood may mark the neighbourhood in red.
void TFrmConclusao::levelPicked(const AddressLevel& level, const std::optional<Place>& row) {
    switch (level.origin) {
    case LookupOrigin::UFInfeccao:
        if (row) {
            DBdtCodPaisInfeccao->setText(QStringLiteral("1"));
            EdtNomePaisInfeccao->setText(QStringLiteral("BRASIL"));
        } else {
            emptyInfection({LookupOrigin::PaisInfeccao});
        }
        break;
    case LookupOrigin::PaisInfeccao:
        if (row && !row->code.trimmed().isEmpty()) {
            pickedCountry(row->code);
        }
        break;
    case LookupOrigin::MunicipioInfeccao:
    case LookupOrigin::BairroInfeccao:
        if (row) {
            Marca_Bairro_Infeccao();
        }
        break;
    default:
        TFrmModelo::levelPicked(level, row);
    }
}

// Only BRASIL opens the Brazilian levels; another country closes and empties them.
void TFrmConclusao::pickedCountry(const QString& code) {
    if (code.toInt() == 1) {
        if (EdtNomeUFInfeccao->text().isEmpty()) {
            for (ui::Control* box :
                 {EdtNomeUFInfeccao, EdtNomeMunicipioInfeccao, DBdtCodMunicipioInfeccao}) {
                box->setEnabled(true);
            }
        }
        return;
    }
    emptyInfection({LookupOrigin::UFInfeccao, LookupOrigin::MunicipioInfeccao,
                    LookupOrigin::DistritoInfeccao, LookupOrigin::BairroInfeccao});
    for (ui::Control* box : {EdtNomeUFInfeccao, DBdtCodMunicipioInfeccao, EdtNomeMunicipioInfeccao,
                             DBdtNomeDistritoInfeccao, DBdtNomeBairroInfeccao}) {
        box->setEnabled(false);
    }
}

// Enter picks; Esc gives the lookup up.
void TFrmConclusao::FramSelInvestigaDBGrdSelecionaKeyPress(QChar& key) {
    const AddressLevel* level = infectionLevel();
    if (level == nullptr) {
        return;
    }
    if (key == ui::keys::Enter) {
        FramSelInvestigaDBGrdSelecionaDblClick();
    } else if (key == ui::keys::Esc) {
        escapeLevel(*level);
    }
}

} // namespace conclusion
