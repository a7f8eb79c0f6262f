#pragma once

#include "TestDatabase.h"
#include "app/Program.h"
#include "app/ProgramWindow.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "ui/Form.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>
#include <optional>

namespace testsupport {

// The program as a user runs it, headless through the scenario runner, on a fresh database, with
// a journal folder for the drafts of what is typed.
class ProgramRun : public ::testing::Test {
protected:
    ProgramRun() {
        db.writeProfile(folder.path());
        program.setJournalFolder(journal.path());
    }

    QString draftOf(const QString& disease) const {
        return QDir(journal.path()).filePath(QStringLiteral("draft-%1.json").arg(disease));
    }
    // Runs the lines on the program as the next lines of one scenario; its status so far.
    int run(const QString& lines) { return runner->run(app::parseScenario(lines)); }
    // Lines that start the program again, as a scenario of their own: the next start after a
    // run that was abandoned (killed) or ended.
    int restart(const QString& lines) {
        runner.emplace(program, stream);
        return run(lines);
    }

    TestDatabase db;
    QTemporaryDir folder;
    QTemporaryDir journal;
    app::Program program{folder.path(), QString(), app::programWindow};
    QString output;
    QTextStream stream{&output};
    // The window keeps the message boxes of the runner that launched it.
    std::optional<app::ScenarioRunner> runner{std::in_place, program, stream};
};

} // namespace testsupport
