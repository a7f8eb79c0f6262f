#pragma once

#include "common/TextHelpers.h"
#include "data/RecordBuffer.h"

#include <QString>

namespace notification {

// A searched text as a LIKE pattern: the user's "%" and "_" stay wildcards, while a backslash,
// LIKE's escape character, matches itself. Accents are folded as the reference tables store
// their names ("SÃO PAULO" finds SAO PAULO).
inline QString likePattern(const QString& typed) {
    QString pattern = common::RemoveAcentos(typed);
    return pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
}

// What every match of the searched text begins with: the text before its first wildcard.
inline QString likePrefix(const QString& typed) {
    qsizetype end = 0;
    while (end < typed.size() && typed[end] != QLatin1Char('%') && typed[end] != QLatin1Char('_')) {
        ++end;
    }
    return typed.left(end);
}

// After the line "<column> like :<column>": every match sorts at or after the text's literal
// beginning, so this bound changes no result, but it lets the index in name order start at the
// first possible match. Without it the server reads that index from the municipality's first
// name and drops every row before the prefix: thousands in a large city. Under a collation
// other than "C" the server makes no such bound from LIKE itself.
inline void addLikeLowerBound(data::RecordBuffer& selecao, const QString& column,
                              const QString& typed) {
    const QString prefix = likePrefix(common::RemoveAcentos(typed));
    if (!prefix.isEmpty()) {
        selecao.addSql(" and " + column + " >= :" + column + "_inicio");
        selecao.setParam(column + "_inicio", prefix);
    }
}

} // namespace notification
