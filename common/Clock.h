#pragma once

#include <QDate>
#include <QDateTime>

namespace common {

// The one source of the current date and time: tests and scenarios fix it so that every rule that
// depends on "today" is reproducible.
class Clock {
public:
    static QDate today();
    static QDateTime now();
    // From now on today() and now() answer this moment, until reset().
    static void setFixed(const QDateTime& moment);
    static void reset();
};

} // namespace common
