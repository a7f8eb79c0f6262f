#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/ProgramWindow.h"
#include "app/ScenarioRunner.h"
#include "gui/Fonts.h"
#include "gui/FormView.h"
#include "gui/PrintPreview.h"
#include "gui/QtMessageBoxes.h"
#include "gui/Translations.h"
#include "gui/WaitPanel.h"
#include "ui/Form.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTextStream>
#include <cstdio>

namespace {

int runScript(const app::CommandLine& line) {
    QTextStream out(stdout);
    QFile file(*line.scriptPath);
    if (!file.open(QIODevice::ReadOnly)) {
        out << "cannot read " << *line.scriptPath << Qt::endl;
        return 1;
    }
    const app::ScenarioScript script = app::parseScenario(QString::fromUtf8(file.readAll()));
    app::Program program(QCoreApplication::applicationDirPath(), line.iniPath.value_or(QString()),
                         app::programWindow);
    // A scenario keeps drafts only where it is told to.
    if (line.journalFolder)
        program.setJournalFolder(*line.journalFolder);
    app::ScenarioRunner runner(program, out);
    return runner.run(script);
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const app::CommandLine line = app::parseCommandLine(arguments);
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "conclusao: %s\n", qPrintable(line.error));
        return 2;
    }
    if (line.scriptPath) {
        // No window opens; the offscreen platform gives the printed form its fonts.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication application(argc, argv);
        return runScript(line);
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Conclusao"));
    gui::installQtTranslations();
    gui::installFonts();
    gui::QtMessageBoxes boxes;
    gui::PrintPreview preview(boxes);
    const reports::InstalledPreview installed(preview);
    app::Program program(QCoreApplication::applicationDirPath(), line.iniPath.value_or(QString()),
                         app::programWindow);
    program.setJournalFolder(line.journalFolder.value_or(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));
    program.open(line.launchArguments, boxes);
    if (program.hasTerminated())
        return program.exitStatus();
    // The module ends when the form says so, whatever other window (a preview, a box) is open.
    QObject::connect(program.form(), &ui::Form::terminated, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    gui::FormView view(*program.form());
    gui::WaitPanel waitPanel(*program.waitIndicator(), &view);
    view.show();
    program.openJournal(boxes);
    return QApplication::exec();
}
