#pragma once

#include "data/RecordBuffer.h"
#include "data/TextPage.h"

namespace data {

// One row of a record buffer. "read" holds the values the row had in the database when it was
// read or last written; it is empty for an appended row that was never written.
struct RecordBuffer::Row {
    enum class Pending { None, Insert, Update, Delete };
    QList<Value> values;
    QList<Value> read;
    Pending pending = Pending::None;
};

struct RecordBuffer::Snapshot {
    QStringList sql;
    QList<QPair<QString, Value>> params;
    State state = State::Inactive;
    int current = -1;
    bool pastEnd = false;
    QList<Column> columns;
    std::vector<std::shared_ptr<const TextPage>> pages;
    std::optional<Paging> paging;
    QList<Slot> rows; // copies of the changed rows, shared with log
    QList<std::shared_ptr<Row>> log;
    std::optional<QList<Value>> unposted;
    int currentBeforeAppend = -1;
};

} // namespace data
