// Preparing the two printed layouts of a case from the conclusion window, and writing each as a
// PDF. Needs a server with the schema and seed loaded (see run.sh); the connection comes from
// PGHOST, PGPORT and PGDATABASE.
#include "common/LaunchContext.h"
#include "common/RecordingMessageBoxes.h"
#include "conclusion/TFrmConclusao.h"
#include "data/ConnectionModule.h"
#include "data/QueryModule.h"
#include "reports/PrintCommands.h"
#include "reports/Renderer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// The conclusion window on a new notification of dengue with its fields filled, as a user
// leaves it before printing.
struct Window {
    Window() {
        QFile profile(QDir(folder.path()).filePath(QStringLiteral("KorvaNet.ini")));
        if (!profile.open(QIODevice::WriteOnly)) {
            std::abort();
        }
        profile.write(QStringLiteral("[CONEXAO]\nHostname=%1\nDatabase=%2\nDrivername=POSTGRESQL\n"
                                     "Username=postgres\nPort=%3\n")
                          .arg(qEnvironmentVariable("PGHOST"),
                               qEnvironmentVariable("PGDATABASE", QStringLiteral("korva_bench")),
                               qEnvironmentVariable("PGPORT", QStringLiteral("5445")))
                          .toUtf8());
        profile.close();
        conexao = data::TDMConexao::create(folder.path(), boxes);
        if (!conexao) {
            std::fprintf(stderr, "cannot connect to the bench database\n");
            std::abort();
        }
        dm = std::make_unique<data::TDMConsulta>(conexao->SQLCnctnKorvaNet(), boxes);
        form = std::make_unique<conclusion::TFrmConclusao>(
            *dm, boxes, launch, QStringList{QStringLiteral("X*APPEND+0-0#A90&&&@1")});
        form->show();
        form->EdtNomePaciente->setText(QStringLiteral("MARIA DAS DORES"));
        form->EdtNomeMae->setText(QStringLiteral("JOANA DAS DORES"));
        form->DBdtDataInvestigacao->setText(QStringLiteral("06/03/2009"));
        form->DBMemo1->setText(QStringLiteral("PACIENTE EM ACOMPANHAMENTO AMBULATORIAL"));
    }

    QTemporaryDir folder;
    common::RecordingMessageBoxes boxes;
    common::LaunchContext launch;
    std::unique_ptr<data::TDMConexao> conexao;
    std::unique_ptr<data::TDMConsulta> dm;
    std::unique_ptr<conclusion::TFrmConclusao> form;
};

Window& window() {
    static Window w;
    return w;
}

reports::Document normal() {
    Window& w = window();
    return reports::normalLayout(*w.form, *w.dm, w.launch);
}

reports::Document economic() {
    Window& w = window();
    return reports::economicLayout(*w.form, *w.dm, w.launch);
}

void BM_PrepareNormal(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(normal());
    }
}
BENCHMARK(BM_PrepareNormal)->Unit(benchmark::kMillisecond);

void BM_PrepareEconomic(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(economic());
    }
}
BENCHMARK(BM_PrepareEconomic)->Unit(benchmark::kMillisecond);

void writeEach(benchmark::State& state, const reports::Document& document) {
    const QString file = QDir(window().folder.path()).filePath(QStringLiteral("bench.pdf"));
    for (auto _ : state) {
        if (!reports::writePdf(document, file)) {
            state.SkipWithError("the PDF could not be written");
            break;
        }
    }
    state.counters["bytes"] = double(QFile(file).size());
}

void BM_WriteNormalPdf(benchmark::State& state) {
    writeEach(state, normal());
}
BENCHMARK(BM_WriteNormalPdf)->Unit(benchmark::kMillisecond);

void BM_WriteEconomicPdf(benchmark::State& state) {
    writeEach(state, economic());
}
BENCHMARK(BM_WriteEconomicPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
