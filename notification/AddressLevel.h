#pragma once

#include "notification/PlaceQuery.h"
#include "ui/Edit.h"

#include <QList>
#include <QString>

namespace ui {
class TFramSeleciona;
}

namespace notification {

// The field the user entered last among those that record their entry: a level of an address,
// whose lookup a grid answers; the birth date, whose exit a save runs again; or another field.
enum class LookupOrigin {
    None,
    UFNotificacao,
    MunicipioNotificacao,
    UnidadeNotificacao,
    UFResidencia,
    MunicipioResidencia,
    Distrito,
    Bairro,
    Geocampo1,
    Geocampo2,
    Logradouro,
    Pais,
    UFInfeccao,
    PaisInfeccao,
    MunicipioInfeccao,
    DistritoInfeccao,
    BairroInfeccao,
    DataNascimento,
};

// How a level behaves where the levels differ.
enum LevelRule : unsigned {
    // A lookup from the code edit leaves the name out: it belongs to the code before.
    CodeSearchesAlone = 1u << 0,
    // The code edit takes digits and "%".
    DigitsInCode = 1u << 1,
    // Enter looks the level up only from a filled name edit, or a filled code edit.
    EnterNeedsName = 1u << 2,
    EnterNeedsCode = 1u << 3,
    // An empty grid picked keeps the typed name; Esc in the investigation grid does too.
    NameStaysOnEmptyPick = 1u << 4,
    NameStaysOnEscape = 1u << 5,
};

// One level of an address on a page, a row of its table: which level it is and the kind of place
// looked up, its name and code edits, where a pick goes on, the level it lies within (whose code
// bounds its lookup), its LevelRule bits, the hidden button of the main grid's lookup that Esc
// enables again (nullptr on the investigation page), and a health unit's CNES edit.
struct AddressLevel {
    LookupOrigin origin;
    PlaceKind kind;
    ui::Edit* name;
    ui::Edit* code;
    ui::Control* next;
    LookupOrigin above = LookupOrigin::None;
    unsigned rules = 0;
    ui::Control* button = nullptr;
    ui::Edit* cnes = nullptr;

    bool has(LevelRule rule) const { return (rules & rule) != 0; }
    bool holds(const ui::Control* edit) const {
        return edit != nullptr && (edit == name || edit == code || edit == cnes);
    }
};

// The levels of one address (the place of notification, the residence, the place of infection),
// general to particular, and the grid its lookups are listed in.
struct Address {
    ui::TFramSeleciona* grid = nullptr;
    QList<AddressLevel> levels;

    const AddressLevel* find(LookupOrigin origin) const {
        for (const AddressLevel& level : levels) {
            if (level.origin == origin) {
                return &level;
            }
        }
        return nullptr;
    }
};

} // namespace notification
