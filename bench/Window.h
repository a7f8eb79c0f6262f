#pragma once

#include "common/MessageBoxes.h"
#include "data/ConnectionModule.h"
#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace bench {

// Every box answered "no", as a user leaving things as they are would; none is shown. The error
// boxes' texts are kept, for the benchmarks that count failures.
class QuietBoxes : public common::MessageBoxes {
public:
    QStringList errors;

protected:
    bool show(Kind kind, const QString& text) override;
};

// The program as it starts itself: connection module, query module and the notification form.
struct Program {
    QuietBoxes boxes;
    std::unique_ptr<data::TDMConexao> conexao;
    std::unique_ptr<data::TDMConsulta> dm;
    std::unique_ptr<ui::Form> window;

    notification::TFrmModelo& form() const;
    data::Connection& connection() const { return conexao->SQLCnctnKorvaNet(); }
};

// A connection profile in `folder` naming the server of `params`; its path, empty on failure.
QString writeProfile(const QTemporaryDir& folder, const data::ConnectionParams& params);

// The whole start-up, recording from the first statement; nullptr when the program did not start.
std::unique_ptr<Program> startProgram(const QString& folder, const QString& profile);

// A new notification of dengue (A90) of MARIA DA SILVA, the most common name, numbered `numero`,
// with the birth date `nascimento` (or the age only when it is empty).
void fillNewNotification(notification::TFrmModelo& f, int numero, const QString& nascimento);

} // namespace bench
