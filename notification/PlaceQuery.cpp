#include "notification/PlaceQuery.h"

#include "common/LaunchContext.h"
#include "data/QueryModule.h"
#include "notification/LikePattern.h"

namespace notification {

namespace {

// Enough to fill the grid and to tell none, one or more; the grid fetches the rest.
constexpr int firstRows = 100;

bool missing(const std::optional<QString>& code) {
    return !code || code->isEmpty();
}

// How a typed place is searched: by its name when it has one, else by its code; a blank place
// adds no condition.
struct Search {
    QString keyword; // what joins the line to the ones before
    QString nameColumn, codeColumn;
    bool codeLike = true;     // else the code must be equal
    bool boundedName = false; // see addLikeLowerBound
};

void addSearch(data::RecordBuffer& selecao, const Place& typed, const Search& search) {
    if (!typed.name.trimmed().isEmpty()) {
        selecao.addSql(search.keyword + search.nameColumn + " like :" + search.nameColumn);
        selecao.setParam(search.nameColumn, likePattern(typed.name));
        if (search.boundedName) {
            addLikeLowerBound(selecao, search.nameColumn, typed.name);
        }
    } else if (!typed.code.trimmed().isEmpty()) {
        selecao.addSql(search.keyword + search.codeColumn + (search.codeLike ? " like :" : " = :") +
                       search.codeColumn);
        selecao.setParam(search.codeColumn, search.codeLike ? likePattern(typed.code) : typed.code);
    }
}

// A condition for each place the search lies within.
void addBound(data::RecordBuffer& selecao, const std::optional<QString>& code, const QString& line,
              const QString& param) {
    if (code) {
        selecao.addSql(line + " = :" + param);
        selecao.setParam(param, *code);
    }
}

bool isGeocampo(PlaceKind kind) {
    return kind == PlaceKind::Geocampo1 || kind == PlaceKind::Geocampo2;
}

} // namespace

PlaceQuery::PlaceQuery(data::TDMConsulta& dm, const common::LaunchContext& launch,
                       std::function<std::optional<quint64>()> currentInput)
    : dm_(dm), launch_(launch), currentInput_(std::move(currentInput)) {}

Matches PlaceQuery::operator()(PlaceKind kind, const Place& typed, const Scope& scope) {
    Matches refused;
    refused.searched = false;
    if (kind == PlaceKind::Municipio && missing(scope.uf)) {
        refused.refusal = QStringLiteral("Favor selecionar a UF!");
        return refused;
    }
    // Streets come from the register of localities, which only some installations keep.
    if (kind == PlaceKind::Logradouro && launch_.UsaLocalidade != QLatin1String("1")) {
        return refused;
    }
    if ((kind == PlaceKind::Unidade || kind == PlaceKind::Distrito || kind == PlaceKind::Bairro ||
         kind == PlaceKind::Logradouro) &&
        missing(scope.municipio)) {
        refused.refusal = QStringLiteral("Favor selecionar o Município!");
        return refused;
    }
    if (kind == PlaceKind::Distrito && typed.name.isEmpty() && typed.code.isEmpty()) {
        return refused;
    }

    // A switch rather than a table indexed by the kind: the sanitizers' bounds check misreads an
    // index into a table of member pointers.
    Builder build = &PlaceQuery::codeAndName;
    switch (kind) {
    case PlaceKind::Municipio:
        build = &PlaceQuery::municipality;
        break;
    case PlaceKind::Unidade:
        build = &PlaceQuery::unit;
        break;
    case PlaceKind::Distrito:
        build = &PlaceQuery::district;
        break;
    case PlaceKind::Bairro:
    case PlaceKind::Logradouro:
    case PlaceKind::Geocampo1:
    case PlaceKind::Geocampo2:
        build = &PlaceQuery::locality;
        break;
    case PlaceKind::UF:
    case PlaceKind::Pais:
        break;
    }
    data::RecordBuffer& selecao = begin();
    (this->*build)(selecao, kind, typed, scope);
    return run(kind, selecao);
}

data::RecordBuffer& PlaceQuery::begin() {
    data::RecordBuffer& selecao = dm_.ClntDtStSeleciona;
    const bool holdsLast = last_ && selecao.isActive() && selecao.changeCount() == 0 &&
                           last_->input == currentInput_() && last_->sql == selecao.sql() &&
                           last_->params == selecao.params();
    if (!holdsLast) {
        last_.reset();
        selecao.close();
    }
    selecao.clearSql();
    return selecao;
}

Matches PlaceQuery::run(PlaceKind kind, data::RecordBuffer& selecao) {
    if (last_ && last_->sql == selecao.sql() && last_->params == selecao.params()) {
        selecao.first();
    } else {
        selecao.openPaged(firstRows);
        const std::optional<quint64> input = currentInput_();
        if (input) {
            last_ = LastQuery{*input, selecao.sql(), selecao.params()};
        } else {
            last_.reset();
        }
    }
    Matches found;
    found.rows = selecao.rowCount();
    if (found.rows == 1) {
        found.place = {selecao.text(1), selecao.text(0),
                       kind == PlaceKind::Unidade ? selecao.text(2) : QString()};
    }
    return found;
}

// The federal units and the countries: registers of codes and names, searched in full.
void PlaceQuery::codeAndName(data::RecordBuffer& selecao, PlaceKind kind, const Place& typed,
                             const Scope&) {
    const bool uf = kind == PlaceKind::UF;
    const QString codeColumn = uf ? QStringLiteral("co_uf_ibge") : QStringLiteral("co_seq_pais");
    const QString nameColumn = uf ? QStringLiteral("sg_uf") : QStringLiteral("no_pais");
    selecao.setSql({"select " + codeColumn + ", " + nameColumn + " from " +
                    dm_.tables()[uf ? data::Table::Uf : data::Table::Pais]});
    addSearch(selecao, typed, {QStringLiteral(" where "), nameColumn, codeColumn, false});
    selecao.addSql(" order by " + nameColumn);
}

// The order follows what is searched: the name whenever one is typed, even a blank one.
void PlaceQuery::municipality(data::RecordBuffer& selecao, PlaceKind, const Place& typed,
                              const Scope& scope) {
    selecao.setSql({"select co_municipio_ibge, no_municipio, co_uf_ibge from " +
                    dm_.tables()[data::Table::Municipio] + " where 1=1"});
    addBound(selecao, scope.uf, QStringLiteral("and co_uf_ibge"), QStringLiteral("co_uf_ibge"));
    Place search = typed;
    if (!typed.name.isEmpty()) {
        search.code.clear();
    }
    addSearch(selecao, search,
              {QStringLiteral("and "), QStringLiteral("no_municipio"),
               QStringLiteral("co_municipio_ibge")});
    selecao.addSql(typed.name.isEmpty() ? QStringLiteral("order by co_municipio_ibge")
                                        : QStringLiteral("order by no_municipio"));
}

// The search order is a name with "%", the unit code, the name, the CNES. While a stored record
// is shown, inactive units are found too, so that a unit deactivated later still shows.
void PlaceQuery::unit(data::RecordBuffer& selecao, PlaceKind, const Place& typed,
                      const Scope& scope) {
    selecao.setSql({"select co_estabelecimento, ds_estabelecimento, co_cnes from " +
                    dm_.tables()[data::Table::EstabelecimentoSaude] +
                    " where co_municipio_ibge = :co_municipio_ibge"});
    selecao.setParam(QStringLiteral("co_municipio_ibge"), *scope.municipio);

    const QString ativos = QStringLiteral("and st_registro_ativo = '1'");
    const auto byName = [&] {
        selecao.addSql(QStringLiteral("and ds_estabelecimento like :ds_estabelecimento"));
        selecao.setParam(QStringLiteral("ds_estabelecimento"), likePattern(typed.name));
        addLikeLowerBound(selecao, QStringLiteral("ds_estabelecimento"), typed.name);
        if (!scope.inactiveToo) {
            selecao.addSql(ativos);
            selecao.addSql(QStringLiteral("order by ds_estabelecimento, co_estabelecimento"));
        }
    };
    const auto byCode = [&](const QString& column, const QString& code) {
        if (!scope.inactiveToo) {
            selecao.addSql(ativos);
        }
        selecao.addSql("and " + column + " = :" + column);
        selecao.setParam(column, code);
        selecao.addSql(QStringLiteral("order by co_cnes, co_estabelecimento"));
    };
    if (typed.name.contains(QLatin1Char('%'))) {
        byName();
    } else if (!typed.code.trimmed().isEmpty()) {
        byCode(QStringLiteral("co_estabelecimento"), typed.code);
    } else if (!typed.name.trimmed().isEmpty()) {
        byName();
    } else if (!typed.cnes.trimmed().isEmpty()) {
        byCode(QStringLiteral("co_cnes"), typed.cnes);
    }
}

// Districts are kept per system: only this system's are listed. While a stored record is shown,
// inactive districts are found too.
void PlaceQuery::district(data::RecordBuffer& selecao, PlaceKind, const Place& typed,
                          const Scope& scope) {
    selecao.setSql({"select co_distrito, no_distrito, co_municipio_ibge from " +
                    dm_.tables()[data::Table::Distrito] +
                    " where 1=1 and co_sistema = :co_sistema"});
    // Without the system's code nothing is found.
    selecao.setParam(QStringLiteral("co_sistema"), launch_.CodigoSistema.isEmpty()
                                                       ? data::Value()
                                                       : data::Value(launch_.CodigoSistema));
    if (!scope.inactiveToo) {
        selecao.addSql(QStringLiteral(" and st_registro_ativo = '1'"));
    }
    addBound(selecao, scope.municipio, QStringLiteral("and co_municipio_ibge"),
             QStringLiteral("co_municipio_ibge"));
    addSearch(
        selecao, typed,
        {QStringLiteral(" and "), QStringLiteral("no_distrito"), QStringLiteral("co_distrito")});
    selecao.addSql(QStringLiteral(" ORDER BY no_distrito, co_distrito"));
}

// Neighbourhoods, streets and the localities of the geographic fields share one register: the
// category tells them apart, and each lies within the places its scope names. A geographic
// field shows its category's acronym before the name.
void PlaceQuery::locality(data::RecordBuffer& selecao, PlaceKind kind, const Place& typed,
                          const Scope& scope) {
    const QString shown =
        isGeocampo(kind)
            ? QStringLiteral("cast(sg_categoria || ' ' || no_localidade as varchar(200))"
                             " as localidade")
            : QStringLiteral("no_localidade");
    QString category;
    if (kind == PlaceKind::Bairro) {
        category = QStringLiteral(" and cat.no_categoria = 'BAIRRO'");
    } else if (kind != PlaceKind::Geocampo2) {
        category = QStringLiteral(" and cat.no_categoria <> 'BAIRRO'");
    }
    selecao.setSql({"select co_seq_localidade, " + shown + " from " +
                    dm_.tables()[data::Table::Localidade] + " loc, " +
                    dm_.tables()[data::Table::CategoriaLocalidade] +
                    " cat where loc.co_categoria = cat.co_seq_categoria" + category});
    addBound(selecao, scope.uf, QStringLiteral(" and loc.co_uf_ibge"),
             QStringLiteral("co_uf_ibge"));
    addBound(selecao, scope.municipio, QStringLiteral(" and loc.co_municipio_ibge"),
             QStringLiteral("co_municipio_ibge"));
    addBound(selecao, scope.distrito, QStringLiteral(" and co_distrito_vkr"),
             QStringLiteral("co_distrito_vkr"));
    addBound(selecao, scope.locality, QStringLiteral(" and co_localidade_bairro"),
             QStringLiteral("co_localidade_bairro"));
    addSearch(selecao, typed,
              {QStringLiteral(" and "), QStringLiteral("no_localidade"),
               QStringLiteral("co_seq_localidade"), kind != PlaceKind::Logradouro, true});
    selecao.addSql(QStringLiteral(" order by no_localidade, co_seq_localidade"));
}

// In the order of PlaceKind.
LookupColumns PlaceQuery::columns(PlaceKind kind) {
    static const LookupColumns byKind[] = {
        {"CÓDIGO IBGE", "co_uf_ibge", "UF", "sg_uf"},
        {"CÓDIGO IBGE", "CO_MUNICIPIO_IBGE", "MUNICIPIO", "NO_MUNICIPIO"},
        {"CNES", "co_cnes", "UNIDADE", "ds_estabelecimento"},
        {"CÓDIGO", "co_distrito", "DISTRITO", "no_distrito"},
        {"CÓDIGO", "co_seq_localidade", "BAIRRO", "no_localidade"},
        {"CÓDIGO", "co_seq_localidade", "LOCALIDADE", "no_localidade"},
        {"CÓDIGO", "co_seq_pais", "PAÍS", "no_pais"},
        {"CÓDIGO", "co_seq_localidade", "GEOCAMPO1", "localidade"},
        {"CÓDIGO", "co_seq_localidade", "GEOCAMPO2", "localidade"},
    };
    return byKind[static_cast<int>(kind)];
}

} // namespace notification
