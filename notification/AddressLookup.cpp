#include "common/KeystrokeFilters.h"
#include "common/MessageBoxes.h"
#include "notification/TFrmModelo.h"
#include "ui/Keys.h"

namespace notification {

namespace {

std::optional<QString> filled(const QString& code) {
    return code.isEmpty() ? std::nullopt : std::optional<QString>(code);
}

std::optional<QString> notBlank(const QString& code) {
    return code.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(code);
}

} // namespace

const Address& TFrmModelo::addressOf(const AddressLevel& level) const {
    for (const Address* address : addresses_) {
        if (address->find(level.origin) == &level) {
            return *address;
        }
    }
    return *addresses_.front();
}

const AddressLevel* TFrmModelo::levelOf(LookupOrigin origin) const {
    for (const Address* address : addresses_) {
        if (const AddressLevel* level = address->find(origin)) {
            return level;
        }
    }
    return nullptr;
}

const AddressLevel* TFrmModelo::levelOf(const ui::Control* edit) const {
    for (const Address* address : addresses_) {
        for (const AddressLevel& level : address->levels) {
            if (level.holds(edit)) {
                return &level;
            }
        }
    }
    return nullptr;
}

// Every place entry records what its field held and which level it is; the birth date, whose
// exit a save runs again, too; any other field leaves no level to answer.
void TFrmModelo::DBEdtDistrito1Enter(ui::Control* Sender) {
    ValorEntrada = Sender->text();
    const AddressLevel* level = levelOf(Sender);
    if (level != nullptr) {
        lookupOrigin = level->origin;
    } else if (Sender == DBEdtDataNascimento) {
        lookupOrigin = LookupOrigin::DataNascimento;
    } else {
        lookupOrigin = LookupOrigin::None;
    }
}

bool TFrmModelo::changedSinceEntry(const ui::Control& field) const {
    return field.text() != ValorEntrada;
}

// The codes of the levels above bound the search: the federal unit and the district only when
// given, the municipality always, as the lookups that need it refuse to run without it.
Scope TFrmModelo::scopeOf(const AddressLevel& level) const {
    const Address& address = addressOf(level);
    Scope scope;
    scope.inactiveToo = CarregandoRegistro;
    for (const AddressLevel* up = address.find(level.above); up != nullptr;
         up = address.find(up->above)) {
        const QString code = up->code->text();
        switch (up->kind) {
        case PlaceKind::UF:
            scope.uf = filled(code);
            break;
        case PlaceKind::Municipio:
            scope.municipio = code;
            break;
        case PlaceKind::Distrito:
            scope.distrito = notBlank(code);
            break;
        case PlaceKind::Bairro:
            scope.locality = notBlank(code);
            break;
        default:
            break;
        }
    }
    return scope;
}

Matches TFrmModelo::queryLevel(const AddressLevel& level, ui::Control* Sender, const Scope& scope) {
    Place typed{level.name->text(), level.code->text(),
                level.cnes != nullptr ? level.cnes->text() : QString()};
    if (level.has(CodeSearchesAlone) && Sender == level.code) {
        typed.name.clear();
        level.name->setText(QString());
    }
    const Matches found = places_(level.kind, typed, scope);
    if (!found.refusal.isEmpty()) {
        boxes_.MsgAtencao(found.refusal);
    }
    return found;
}

bool TFrmModelo::lookUp(const AddressLevel& level, ui::Control* Sender) {
    const Matches found = queryLevel(level, Sender, scopeOf(level));
    if (!found.searched) {
        return false;
    }
    placeLookupGrid(*addressOf(level).grid);
    return takeMatches(level, found, Sender);
}

bool TFrmModelo::lookUp(LookupOrigin origin, ui::Control* Sender) {
    return lookUp(*levelOf(origin), Sender);
}

// One match is the level's place; otherwise the typed place stays and the grid offers the rows,
// never while a stored record is shown.
bool TFrmModelo::takeMatches(const AddressLevel& level, const Matches& found, ui::Control* Sender) {
    if (!found.one()) {
        if (!CarregandoRegistro) {
            showLookupGrid(*addressOf(level).grid, PlaceQuery::columns(level.kind));
        }
        return false;
    }
    level.name->setText(found.place.name);
    level.code->setText(found.place.code);
    if (level.cnes != nullptr) {
        level.cnes->setText(found.place.cnes);
    }
    if (level.origin == LookupOrigin::UFResidencia && Sender == level.name) {
        // A Brazilian federal unit typed makes the residence Brazilian.
        DBEdtCodPais->setText(QStringLiteral("1"));
        DBEdtCodPaisExit(this);
    }
    if (level.kind == PlaceKind::Municipio && !CarregandoRegistro) {
        // One municipality is taken as a pick: the grid is left as after one, and for the place
        // of notification its exit checks the key.
        leaveGridOf(level);
    }
    return true;
}

void TFrmModelo::leaveGridOf(const AddressLevel& level) {
    if (addressOf(level).grid == FramSelecionaPrincipal) {
        TFrmModelo::FramSelecionaPrincipalDBGrdSelecionaExit();
    } else {
        FramSelInvestigaDBGrdSelecionaExit();
    }
}

void TFrmModelo::levelKeyPress(LookupOrigin origin, ui::Control& field, QChar& key) {
    const AddressLevel& level = *levelOf(origin);
    const bool code = &field != level.name;
    if (code && level.has(DigitsInCode) && key != QLatin1Char('%')) {
        key = common::SoNumeros(key, boxes_);
    }
    if (key == ui::keys::Enter &&
        (!field.text().isEmpty() || !level.has(code ? EnterNeedsCode : EnterNeedsName))) {
        lookUp(level, &field);
    }
}

void TFrmModelo::clearLevel(const AddressLevel& level, bool keepName) {
    if (!keepName) {
        level.name->setText(QString());
    }
    level.code->setText(QString());
    if (level.cnes != nullptr) {
        level.cnes->setText(QString());
    }
}

// A pick takes the row into the level and goes on; an empty grid picked empties the level and
// returns to it.
void TFrmModelo::pickLevel(const AddressLevel& level, const std::optional<Place>& row) {
    if (row) {
        level.name->setText(row->name);
        level.code->setText(row->code);
        if (level.cnes != nullptr) {
            level.cnes->setText(row->cnes);
        }
    } else {
        clearLevel(level, level.has(NameStaysOnEmptyPick));
    }
    levelPicked(level, row);
    setFocus(row ? *level.next : *level.name);
}

// Esc gives the lookup up: the level goes back to its name without the code it had.
void TFrmModelo::escapeLevel(const AddressLevel& level) {
    clearLevel(level, level.has(NameStaysOnEscape));
    ui::TFramSeleciona& grid = *addressOf(level).grid;
    grid.hide();
    if (&grid == FramSelecionaPrincipal) {
        level.button->setEnabled(true);
        PageControl1->setActivePage(*TabSheet1);
    }
    setFocus(*level.name);
}

// What a pick means beyond the level itself, on the residence.
void TFrmModelo::levelPicked(const AddressLevel& level, const std::optional<Place>& row) {
    switch (level.origin) {
    case LookupOrigin::UFResidencia:
        if (row) {
            DBEdtCodPais->setText(QStringLiteral("1"));
            DBEdtCodPaisExit(this);
        } else {
            EdtNomePais->setText(QString());
            DBEdtCodPais->setText(QString());
        }
        break;
    case LookupOrigin::MunicipioResidencia:
    case LookupOrigin::Bairro:
    case LookupOrigin::Logradouro:
        ShapeBairro_Logradouro();
        break;
    default:
        break;
    }
}

// A lookup button looks its kind of place up for the field it is given, or else for the field
// the user entered last.
void TFrmModelo::lookUpKind(PlaceKind kind, ui::Control* Sender) {
    const AddressLevel* level = levelOf(Sender);
    if (level == nullptr) {
        level = levelOf(lookupOrigin);
    }
    if (level != nullptr && level->kind == kind) {
        lookUp(*level, Sender);
    }
}

} // namespace notification
