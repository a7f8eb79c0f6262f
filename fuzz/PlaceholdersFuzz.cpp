// Statement placeholders: any text binds or names a missing value, never anything else; a
// statement put together from plain text, literals, comments and placeholders keeps every
// protected piece as written and numbers each placeholder name once, in order of appearance.
#include "FuzzSupport.h"
#include "data/Connection.h"
#include "data/Placeholders.h"

using namespace fuzzsupport;

namespace {

const QStringList names{QStringLiteral("nu_notificacao"), QStringLiteral("dt_notificacao"),
                        QStringLiteral("co_municipio"), QStringLiteral("x1")};

QList<QPair<QString, data::Value>> valuesFor(FuzzedDataProvider& in) {
    QList<QPair<QString, data::Value>> values;
    for (const QString& name : names) {
        values.append({in.ConsumeBool() ? name.toUpper() : name,
                       in.ConsumeBool() ? data::Value() : data::Value(text(in, 10))});
    }
    return values;
}

void checkAnyText(FuzzedDataProvider& in) {
    const auto values = valuesFor(in);
    const QString sql = text(in, 400);
    try {
        const data::BoundStatement bound = data::bindPlaceholders(sql, values);
        if (!sql.contains(u':')) {
            FUZZ_CHECK_EQ(bound.sql, sql);
            FUZZ_CHECK(bound.params.isEmpty());
        }
        FUZZ_CHECK(bound.params.size() <= names.size());
    } catch (const data::DatabaseError&) {
        FUZZ_CHECK(sql.contains(u':'));
    }
}

// A piece that the binding must leave as it is, and that ends where it says it ends.
QString protectedPiece(FuzzedDataProvider& in) {
    QString body = text(in, 30);
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return u'\'' + body.replace(u'\'', QStringLiteral("''")) + u'\'';
    case 1:
        return u'"' + body.replace(u'"', QStringLiteral("\"\"")) + u'"';
    case 2:
        return QStringLiteral("--") + body.remove(u'\n') + u'\n';
    case 3:
        return QStringLiteral("/*") + body.remove(u'*').remove(u'/') + QStringLiteral("*/");
    default:
        return QStringLiteral("$q$") + body.remove(u'$') + QStringLiteral("$q$");
    }
}

void checkBuiltStatement(FuzzedDataProvider& in) {
    const auto values = valuesFor(in);
    QString sql;
    QString expected;
    QStringList numbered;
    QList<data::Value> expectedParams;
    const int pieces = in.ConsumeIntegralInRange(0, 20);
    for (int i = 0; i < pieces && in.remaining_bytes() > 0; ++i) {
        QString piece;
        QString bound;
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            piece = bound = textOver(in, QStringLiteral("abcxyzSELECT0123456789 ,()=<>+"), 12);
            break;
        case 1:
            piece = bound = protectedPiece(in);
            break;
        case 2:
            piece = bound = QStringLiteral("::date");
            break;
        default: {
            const qsizetype which = in.ConsumeIntegralInRange<qsizetype>(0, names.size() - 1);
            piece = u':' + (in.ConsumeBool() ? names[which].toUpper() : names[which]);
            if (!numbered.contains(names[which])) {
                numbered.append(names[which]);
                expectedParams.append(values[which].second);
            }
            bound = u'$' + QString::number(numbered.indexOf(names[which]) + 1);
        }
        }
        sql += u' ' + piece + u' ';
        expected += u' ' + bound + u' ';
    }
    const data::BoundStatement result = data::bindPlaceholders(sql, values);
    FUZZ_CHECK_EQ(result.sql, expected);
    FUZZ_CHECK(result.params == expectedParams);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    if (in.ConsumeBool()) {
        checkAnyText(in);
    } else {
        checkBuiltStatement(in);
    }
    return 0;
}
