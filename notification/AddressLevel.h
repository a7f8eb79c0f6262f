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
    CodeSearchesAlone = 1,
    // The code edit takes digits and "%".
    DigitsInCode = 2,
    // Enter looks the level up only from a filled name edit, or a filled code edit.
    EnterNeedsName = 4,
    EnterNeedsCode = 8,
    // An empty grid picked keeps the typed name; Esc in the investigation grid does too.
    NameStaysOnEmptyPick = 16,
    NameStaysOnEscape = 32,
};

// One level of an address on a page: what is looked up, where it is typed, where a pick goes
// on, and the level it lies within, whose code bounds its lookup.
struct AddressLevel {
    LookupOrigin origin;
    PlaceKind kind;
    ui::Edit* name;
    ui::Edit* code;
    ui::Control* next;
    LookupOrigin above = LookupOrigin::None;
    unsigned rules = 0;
    // A health unit's CNES.
    ui::Edit* cnes = nullptr;
    // The hidden button of the main grid's lookup, enabled again by Esc.
    ui::Control* button = nullptr;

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
