#pragma once

#include "app/ScenarioMessageBoxes.h"
#include "app/ScenarioScript.h"
#include "reports/Preview.h"

#include <QTextStream>

namespace app {

class ScenarioTarget;

// Performs a scenario's steps one by one against the target and checks its expectations. Every
// message box is printed as it is shown; a failed expectation is printed with its line number and
// what was found, and the run goes on. An action that cannot be performed (unknown control, a
// confirmation without a queued answer, a database error in `expect sql`) ends the run.
// Returns the exit status: 0 when every expectation held, 1 otherwise.
//
// While the runner lives, a print command opens no preview: the runner keeps the document it
// was handed, for `expect pages` and `export`.
class ScenarioRunner {
public:
    ScenarioRunner(ScenarioTarget& target, QTextStream& out);

    int run(const ScenarioScript& script);

private:
    // Throws ScenarioError when the step cannot be performed.
    void perform(const ScenarioStep& step);
    void check(const ScenarioStep& step);
    void fail(const ScenarioStep& step, const QString& found);

    ScenarioTarget& target_;
    QTextStream& out_;
    ScenarioMessageBoxes boxes_;
    reports::KeptDocument printed_;
    reports::InstalledPreview installed_{printed_};
    QString clipboard_; // the scenario's own, for Ctrl+C, Ctrl+X and Ctrl+V
    qsizetype expectedMessages_ = 0;
    bool failed_ = false;
};

} // namespace app
