#include "app/CommandLine.h"

namespace app {

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith(QLatin1String("--"))) {
            result.launchArguments << argument;
            continue;
        }
        std::optional<QString>* target = nullptr;
        if (argument == QLatin1String("--script"))
            target = &result.scriptPath;
        else if (argument == QLatin1String("--ini"))
            target = &result.iniPath;
        else if (argument == QLatin1String("--journal"))
            target = &result.journalFolder;
        if (!target) {
            result.error = QStringLiteral("unknown option %1").arg(argument);
            return result;
        }
        if (i + 1 >= arguments.size()) {
            result.error = QStringLiteral("option %1 needs a value").arg(argument);
            return result;
        }
        *target = arguments[++i];
    }
    return result;
}

} // namespace app
