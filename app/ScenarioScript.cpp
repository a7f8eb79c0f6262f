#include "app/ScenarioScript.h"

#include <QSet>

namespace app {

namespace {

const QSet<QString>& verbs() {
    static const QSet<QString> known{"today", "launch", "answer", "focus",    "type",
                                     "paste", "key",    "click",  "dblclick", "row",
                                     "tick",  "close",  "sql",    "expect",   "export"};
    return known;
}

const QSet<QString>& expectations() {
    static const QSet<QString> known{"text",       "focus",   "enabled", "disabled",   "visible",
                                     "hidden",     "column",  "message", "no-message", "sql",
                                     "terminated", "running", "tab",     "page",       "pages"};
    return known;
}

// Splits "word rest" at the first blank; the rest keeps its own blanks.
std::pair<QString, QString> splitWord(const QString& text) {
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {text, QString()};
    return {text.left(blank), text.mid(blank + 1)};
}

} // namespace

ScenarioScript parseScenario(const QString& text) {
    ScenarioScript script;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        ScenarioStep step;
        step.line = int(i + 1);
        // Leading blanks are indentation; trailing blanks may belong to an expected text.
        const QString content = line.mid(line.indexOf(trimmed.at(0)));
        auto [verb, rest] = splitWord(content);
        step.verb = verb;
        if (!verbs().contains(verb)) {
            script.error = QStringLiteral("line %1: unknown action '%2'").arg(step.line).arg(verb);
            return script;
        }
        if (verb == QLatin1String("expect")) {
            auto [what, argument] = splitWord(rest);
            if (!expectations().contains(what)) {
                script.error =
                    QStringLiteral("line %1: unknown expectation '%2'").arg(step.line).arg(what);
                return script;
            }
            step.what = what;
            step.argument = argument;
        } else {
            step.argument = rest;
        }
        script.steps << step;
    }
    return script;
}

} // namespace app
