#pragma once

#include "app/ScenarioTarget.h"

#include <QString>
#include <functional>
#include <memory>

namespace data {
class TDMConexao;
class TDMConsulta;
} // namespace data
namespace journal {
class RecordJournal;
}
namespace ui {
class WaitIndicator;
}

namespace app {

// The program's start-up in its fixed order: the connection module (profile, driver check,
// connection, backup table, catalogue), the query module, then the window, whose showing runs the
// launch check. The window is made by a factory so that the same start-up serves the Qt program,
// the scenario runner and the tests.
class Program : public ScenarioTarget {
public:
    // Creates the window and shows it; showing runs the launch check on the arguments, which
    // ends the module (Form::requestTerminate) when there are none.
    using WindowFactory = std::function<std::unique_ptr<ui::Form>(
        data::TDMConexao&, data::TDMConsulta&, common::MessageBoxes&, const QStringList&)>;

    // profileFile: the connection profile to read instead of KorvaNet.ini beside the program.
    Program(QString programFolder, QString profileFile, WindowFactory makeWindow);
    ~Program() override;

    // Drafts of the record being typed are kept in this folder; none without it.
    void setJournalFolder(const QString& folder) { journalFolder_ = folder; }

    // open() and then openJournal(), as a scenario's launch does.
    void launch(const QStringList& arguments, common::MessageBoxes& boxes) override;
    // Start-up up to the window, shown.
    void open(const QStringList& arguments, common::MessageBoxes& boxes);
    // Once the window is shown: offers back a draft left by a run that did not end normally,
    // then keeps the draft of the record being typed. Nothing without a journal folder.
    void openJournal(common::MessageBoxes& boxes);
    ui::Form* form() override { return window_.get(); }
    // The window's side of the statements that wait for the database; nullptr before the window.
    ui::WaitIndicator* waitIndicator() { return waits_.get(); }
    data::RecordBuffer* notificationBuffer() override;
    data::Connection* connection() override;
    bool hasTerminated() const override;

    // 0 once running normally; non-zero when start-up ended the program before the window.
    int exitStatus() const { return exitStatus_; }

private:
    QString programFolder_;
    QString profileFile_;
    WindowFactory makeWindow_;
    std::unique_ptr<data::TDMConexao> conexao_;
    std::unique_ptr<data::TDMConsulta> consulta_;
    std::unique_ptr<ui::Form> window_;
    std::unique_ptr<ui::WaitIndicator> waits_; // watches the window and the connection: goes first
    QString journalFolder_;
    std::unique_ptr<journal::RecordJournal> journal_; // watches the window: goes first
    bool startFailed_ = false;
    int exitStatus_ = 0;
};

} // namespace app
