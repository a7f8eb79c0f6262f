#pragma once

#include "ModalSteps.h"
#include "TestDatabase.h"
#include "app/Program.h"
#include "app/ProgramWindow.h"
#include "common/Clock.h"
#include "common/RecordingMessageBoxes.h"
#include "common/Scrambler.h"
#include "gui/FormView.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace windowtest {

// Made once and never destroyed: Qt's GUI objects must not be torn down by exit handlers.
inline QApplication& application() {
    static int argc = 1;
    static char name[] = "window_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The launch that opens the stored case below.
inline const QString storedCaseLaunch =
    QStringLiteral("X*EDIT+120-80#A90&530010&0000123&05/03/2009@1");

// A stored notification of Brasília with its conclusion: the place of infection in São Paulo.
inline void storeConcludedCase(const testsupport::TestDatabase& db) {
    db.exec(
        "insert into dbkorva.tb_notificacao (co_cid, nu_notificacao, dt_notificacao,"
        " co_municipio_notificacao, co_uf_notificacao, no_nome_paciente, dt_nascimento,"
        " nu_idade, tp_sexo, tp_gestante, tp_raca_cor, co_uf_residencia, co_municipio_residencia,"
        " co_pais_residencia, tp_fluxo_retorno, dt_investigacao, tp_classificacao_final,"
        " tp_criterio_confirmacao,"
        " tp_autoctone_residencia, co_uf_infeccao, co_pais_infeccao, co_municipio_infeccao,"
        " co_distrito_infeccao, no_bairro_infeccao, st_doenca_trabalho, tp_evolucao_caso,"
        " dt_encerramento, ds_observacao) values ('A90', '0000123', '2009-03-05', '530010',"
        " '53', '" +
        common::Criptografa("MARIA DAS DORES") +
        "', '1979-03-01', '4030', 'F', '5', '1', '53', '530010', '1', '0', '2009-03-05', '1', '1',"
        " '2', '35', '1', '355030', '355030003', 'JARDIM AMERICA', '2', '1', '2009-03-05',"
        " 'VIAJOU A SAO PAULO NA SEMANA ANTERIOR')");
}

using testsupport::whenModalOpens;

// The stored case made whole enough to be saved as it stands: a date of first symptoms and the
// notifying unit.
inline void completeStoredCase(const testsupport::TestDatabase& db) {
    db.exec("update dbkorva.tb_notificacao set dt_diagnostico_sintoma = '2009-03-01',"
            " co_unidade_notificacao = '10005'");
}

// The module launched as its caller launches it, on a test database dated 05/03/2009, with its
// real window shown.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        application();
        common::Clock::setFixed(QDateTime(QDate(2009, 3, 5), QTime(10, 0)));
        db.writeProfile(folder.path());
    }
    void TearDown() override {
        view.reset();
        program.reset();
        common::Clock::reset();
    }

    // Null when the launch ended the module. The boxes are recorded and answered from the
    // queue, unless real ones are given.
    ui::Form* openWindow(const QString& launch, common::MessageBoxes* shownBoxes = nullptr) {
        program = std::make_unique<app::Program>(folder.path(), QString(), app::programWindow);
        program->launch({launch}, shownBoxes != nullptr ? *shownBoxes : boxes);
        if (program->hasTerminated()) {
            return nullptr;
        }
        view = std::make_unique<gui::FormView>(*program->form());
        view->show();
        QApplication::processEvents();
        return program->form();
    }

    testsupport::TestDatabase db;
    QTemporaryDir folder;
    common::RecordingMessageBoxes boxes;
    std::unique_ptr<app::Program> program;
    std::unique_ptr<gui::FormView> view;
};

} // namespace windowtest
