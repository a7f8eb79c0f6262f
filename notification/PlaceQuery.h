#pragma once

#include "data/Value.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace common {
struct LaunchContext;
}

namespace data {
class RecordBuffer;
class TDMConsulta;
} // namespace data

namespace notification {

// The kinds of place the lookups find. The two geographic fields are localities of the register
// below the neighbourhood or the street.
enum class PlaceKind {
    UF,
    Municipio,
    Unidade,
    Distrito,
    Bairro,
    Logradouro,
    Pais,
    Geocampo1,
    Geocampo2
};

// A place as it is typed and as a lookup finds it: its name, its code and, for a health unit,
// its CNES.
struct Place {
    QString name, code, cnes;
};

// Where a place is searched: the codes of the places it lies within. An absent code leaves the
// search open at that level; a present one bounds it, even when it is empty.
struct Scope {
    std::optional<QString> uf, municipio, distrito;
    // The locality a street or a geographic field lies within.
    std::optional<QString> locality;
    // A stored record is being shown: places deactivated since it was stored are found too.
    bool inactiveToo = false;
};

// What a query found. Its rows stay in the selection buffer, where a grid can list them.
struct Matches {
    // Rows of the first page: enough to tell none, one or more.
    int rows = 0;
    // The row, when it is the only one.
    Place place;
    // A place it lies within is missing: what to tell the user. Nothing was searched.
    QString refusal;
    // False when there was nothing to search for: no register of localities is kept, or no
    // district was typed.
    bool searched = true;

    bool one() const { return searched && rows == 1; }
};

// The titles and fields of a lookup grid's two columns.
struct LookupColumns {
    QString codeTitle, codeField, nameTitle, nameField;
};

// The lookup of every kind of place: one query over the kind's reference table, run into the
// selection buffer, and nothing else: it reads no state of a form, shows nothing and moves no
// focus; its caller decides what one, several or no matches mean. The typed name wins over the
// code; a name is a LIKE pattern, its accents folded as the tables store their names.
class PlaceQuery {
public:
    // currentInput tells the user input that runs now, if any: within one input a query that
    // repeats the last one keeps its rows instead of asking again (Enter looks a field up, and
    // the field's exit rule, run as the focus moves on, would ask the same).
    PlaceQuery(data::TDMConsulta& dm, const common::LaunchContext& launch,
               std::function<std::optional<quint64>()> currentInput);

    Matches operator()(PlaceKind kind, const Place& typed, const Scope& scope);

    // What a grid shows of the kind's rows.
    static LookupColumns columns(PlaceKind kind);

private:
    struct LastQuery {
        quint64 input;
        QStringList sql;
        QList<QPair<QString, data::Value>> params;
    };

    data::RecordBuffer& begin();
    Matches run(PlaceKind kind, data::RecordBuffer& selecao);
    void codeAndName(data::RecordBuffer& selecao, PlaceKind kind, const Place& typed);
    void municipality(data::RecordBuffer& selecao, const Place& typed, const Scope& scope);
    void unit(data::RecordBuffer& selecao, const Place& typed, const Scope& scope);
    void district(data::RecordBuffer& selecao, const Place& typed, const Scope& scope);
    void locality(data::RecordBuffer& selecao, PlaceKind kind, const Place& typed,
                  const Scope& scope);

    data::TDMConsulta& dm_;
    const common::LaunchContext& launch_;
    std::function<std::optional<quint64>()> currentInput_;
    std::optional<LastQuery> last_;
};

} // namespace notification
