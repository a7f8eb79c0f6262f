#pragma once

#include "data/RecordBuffer.h"

namespace data {

// One row of a record buffer. "read" holds the values the row had in the database when it was
// read or last written; it is empty for an appended row that was never written.
struct RecordBuffer::Row {
    enum class Pending { None, Insert, Update, Delete };
    QList<Value> values;
    QList<Value> read;
    Pending pending = Pending::None;
};

} // namespace data
