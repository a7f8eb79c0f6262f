#include "app/Program.h"

#include "common/LaunchContext.h"
#include "data/ConnectionModule.h"
#include "data/QueryModule.h"
#include "journal/RecordJournal.h"
#include "notification/TFrmModelo.h"
#include "ui/Form.h"
#include "ui/WaitIndicator.h"

namespace app {

Program::Program(QString programFolder, QString profileFile, WindowFactory makeWindow)
    : programFolder_(std::move(programFolder)), profileFile_(std::move(profileFile)),
      makeWindow_(std::move(makeWindow)) {}

Program::~Program() = default;

void Program::launch(const QStringList& arguments, common::MessageBoxes& boxes) {
    open(arguments, boxes);
    openJournal(boxes);
}

void Program::open(const QStringList& arguments, common::MessageBoxes& boxes) {
    journal_.reset();
    waits_.reset();
    window_.reset();
    consulta_.reset();
    conexao_.reset();
    startFailed_ = false;
    exitStatus_ = 0;

    data::StartOptions options;
    options.profileFile = profileFile_;
    conexao_ = data::TDMConexao::create(programFolder_, boxes, options);
    if (!conexao_) {
        startFailed_ = true;
        exitStatus_ = 1;
        return;
    }
    consulta_ = std::make_unique<data::TDMConsulta>(conexao_->SQLCnctnKorvaNet(), boxes);
    window_ = makeWindow_(*conexao_, *consulta_, boxes, arguments);
    waits_ = std::make_unique<ui::WaitIndicator>(*window_);
    waits_->watch(conexao_->SQLCnctnKorvaNet());
    // Ending while being shown means the launch check refused to start.
    if (window_->isTerminated())
        exitStatus_ = 1;
}

void Program::openJournal(common::MessageBoxes& boxes) {
    journal_.reset();
    auto* form = dynamic_cast<notification::TFrmModelo*>(window_.get());
    if (journalFolder_.isEmpty() || !form || form->isTerminated()) {
        return;
    }
    journal_ = std::make_unique<journal::RecordJournal>(
        journalFolder_, *form, consulta_->ClntDtStNotificacao, common::launchContext(), boxes);
    journal_->start();
}

data::RecordBuffer* Program::notificationBuffer() {
    return consulta_ ? &consulta_->ClntDtStNotificacao : nullptr;
}

data::Connection* Program::connection() {
    return conexao_ ? &conexao_->SQLCnctnKorvaNet() : nullptr;
}

bool Program::hasTerminated() const {
    return startFailed_ || (window_ && window_->isTerminated());
}

} // namespace app
