#pragma once

#include <QList>
#include <QString>

namespace app {

// One line of a scenario file: a verb and the rest of the line. `expect` lines keep their
// sub-verb in `what` ("text", "focus", "message", "sql", ...); `argument` is the remainder,
// untrimmed at its end so an expected text may end in blanks or be empty.
struct ScenarioStep {
    int line = 0;
    QString verb;
    QString what;
    QString argument;
};

struct ScenarioScript {
    QList<ScenarioStep> steps;
    QString error; // the first line that is not a known action, with its number
};

ScenarioScript parseScenario(const QString& text);

} // namespace app
