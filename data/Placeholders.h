#pragma once

#include "data/Value.h"

#include <QList>
#include <QPair>
#include <QString>

namespace data {

struct BoundStatement {
    QString sql;         // the text with every :name replaced by $n
    QList<Value> params; // the value of $n at position n - 1
};

// Replaces the :name placeholders of a statement by $1, $2... (the same name, compared without
// regard to case, always by the same number) and collects their values. Text inside quoted
// literals, quoted identifiers, dollar quotes and comments is left alone, as is a :: cast.
// Throws DatabaseError naming the first placeholder that has no value.
BoundStatement bindPlaceholders(const QString& sql, const QList<QPair<QString, Value>>& values);

} // namespace data
