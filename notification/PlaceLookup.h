#pragma once

#include <QString>
#include <map>

namespace ui {
class Edit;
}

namespace notification {

// The kinds of place the lookups find.
enum class PlaceKind { UF, Municipio, Unidade, Distrito, Bairro, Logradouro, Pais };

// A place as a lookup takes and gives it: its name, its code and, for a health unit, its CNES.
struct Place {
    QString name, code, cnes;
};

// A place on a page: the edit of its name, the edit of its code and, for a unit, the CNES edit.
struct PlaceEdits {
    ui::Edit* name = nullptr;
    ui::Edit* code = nullptr;
    ui::Edit* cnes = nullptr;
};

// What one lookup reads: the place looked up and the places it lies within, by kind.
using PlaceSearch = std::map<PlaceKind, Place>;
// The place edits of one address on a page (notification, residence, infection), by kind.
using PlaceAddress = std::map<PlaceKind, PlaceEdits>;

// The grid a lookup lists its rows in: the main one, or the investigation page's.
enum class LookupGrid { Principal, Investigacao };

// As typed, the name wins over the code. By the code, the name on screen is left out: it
// belongs to the code before.
enum class SearchBy { Typed, Code };

// The titles and fields of a lookup grid's two columns.
struct LookupColumns {
    QString codeTitle, codeField, nameTitle, nameField;
};

} // namespace notification
