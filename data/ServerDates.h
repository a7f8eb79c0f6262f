#pragma once

#include "data/Value.h"

#include <QString>

namespace data {

// How the server writes dates, as its DateStyle setting says ("ISO, MDY", "SQL, DMY"...). The
// program never sets that style: behind a transaction pooler a session setting would reach
// another client's connection, and the database's own default is whatever the installation chose.
struct ServerDateStyle {
    enum class Output { Iso, Sql, Postgres, German };
    Output output = Output::Iso;
    bool dayFirst = false; // the DMY order

    static ServerDateStyle fromSetting(const QString& setting);
    // Dates come as the program holds them: nothing to convert.
    bool writesProgramForm() const { return output == Output::Sql && dayFirst; }
};

// A date or timestamp as the server wrote it, in the program's form: "dd/mm/yyyy", followed by
// the time for a timestamp. A text in no known form is returned as it is.
QString programDate(const QString& serverText, ServerDateStyle style);

// A "dd/mm/yyyy" date (or "dd/mm/yyyy hh:mm:ss") in year-month-day order, which the server
// reads the same whatever its DateStyle. The fields are only moved, not checked, so a date the
// server would refuse is still refused. NULL and texts of any other form pass unchanged.
Value serverDate(const Value& programText);

} // namespace data
