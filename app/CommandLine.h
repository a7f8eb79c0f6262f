#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace app {

// The program's own options start with "--" and are taken out before the launch arguments are
// parsed, so the launcher's argument reaches the launch check untouched.
struct CommandLine {
    std::optional<QString> scriptPath;    // --script FILE: run headless from a scenario file
    std::optional<QString> iniPath;       // --ini PATH: connection profile instead of the default
    std::optional<QString> journalFolder; // --journal DIR: where drafts of typed records are kept
    QStringList launchArguments;
    QString error; // an option without its value, or an unknown option
};

CommandLine parseCommandLine(const QStringList& argumentsAfterProgram);

} // namespace app
