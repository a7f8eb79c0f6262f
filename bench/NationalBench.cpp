// The program's own routines on a national-size database (bench/national.sh), each action timed
// and its statements, as the connection recorded them, sent again through raw libpq. Prints per
// action: program ms, raw ms, their ratio, the program's own time and the statements sent.
#include "Replay.h"
#include "Window.h"
#include "ui/Keys.h"

#include <cstdio>
#include <libpq-fe.h>
#include <malloc.h>

namespace {

using bench::Program;
using notification::TFrmModelo;

constexpr int runs = 15;

// Runs the action `runs` times after one warm-up: setup and cleanup are not timed, the raw side
// replays each run's own statements.
bench::Measured measure(const QString& name, Program& program, bench::RawConnection& raw,
                        const std::function<void()>& setup, const std::function<void()>& action,
                        const std::function<void()>& cleanup = {}) {
    std::vector<double> programMs, rawMs;
    qsizetype statements = 0, repeated = 0;
    for (int run = 0; run <= runs; ++run) {
        setup();
        program.connection().startRecording();
        const double ms = bench::millisecondsOf(action);
        program.connection().stopRecording();
        const auto recorded = program.connection().recorded();
        if (cleanup) {
            cleanup();
        }
        setup();
        const double rawTime = raw.replay(recorded);
        if (cleanup) {
            cleanup();
        }
        if (run > 0) {
            programMs.push_back(ms);
            rawMs.push_back(rawTime);
            statements = recorded.size();
            repeated = bench::repeatedStatements(recorded);
        }
    }
    if (statements == 0) {
        std::fprintf(stderr, "%s: no statement was sent (focus on %s)\n", qPrintable(name),
                     program.window->focused() != nullptr
                         ? qPrintable(program.window->focused()->name())
                         : "nothing");
    }
    return {name, bench::median(programMs), bench::median(rawMs), statements, repeated};
}

// A stored notification of São Paulo with a birth date, to load; its date as the user types it.
struct StoredKey {
    QString numero, data, municipio;
};

StoredKey storedKey(bench::RawConnection& raw) {
    PGresult* result =
        PQexec(raw.get(), "select nu_notificacao, to_char(dt_notificacao, 'DD/MM/YYYY'),"
                          " co_municipio_notificacao from dbkorva.tb_notificacao"
                          " where co_cid = 'A90' and co_municipio_notificacao ="
                          " '355030' and dt_nascimento is not null limit 1");
    StoredKey key;
    if (PQntuples(result) == 1) {
        key = {QString::fromUtf8(PQgetvalue(result, 0, 0)),
               QString::fromUtf8(PQgetvalue(result, 0, 1)),
               QString::fromUtf8(PQgetvalue(result, 0, 2))};
    }
    PQclear(result);
    return key;
}

// Heap bytes in use.
std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

} // namespace

int main() {
    bench::RawConnection raw;
    if (!raw.ok()) {
        std::fprintf(stderr, "no benchmark database: %s\n", qPrintable(raw.error()));
        return 1;
    }
    QTemporaryDir folder;
    const QString profile = bench::writeProfile(folder, bench::benchParams());
    QList<bench::Measured> rows;

    // Start-up: the program against connecting and sending its statements by hand.
    {
        std::vector<double> programMs, rawMs;
        qsizetype statements = 0, repeated = 0;
        for (int run = 0; run <= runs; ++run) {
            std::unique_ptr<Program> started;
            const double ms = bench::millisecondsOf(
                [&] { started = bench::startProgram(folder.path(), profile); });
            if (!started) {
                std::fprintf(stderr, "the program did not start\n");
                return 1;
            }
            const auto recorded = started->connection().recorded();
            pg_conn* conn = nullptr;
            double rawTime = bench::millisecondsOf([&] { conn = bench::connectRaw(); });
            PQfinish(conn);
            rawTime += raw.replay(recorded);
            if (run > 0) {
                programMs.push_back(ms);
                rawMs.push_back(rawTime);
                statements = recorded.size();
                repeated = bench::repeatedStatements(recorded);
            }
        }
        rows.append({"Start-up (connection included)", bench::median(programMs),
                     bench::median(rawMs), statements, repeated});
    }

    const std::unique_ptr<Program> program = bench::startProgram(folder.path(), profile);
    TFrmModelo& f = program->form();
    ui::Grid& grid = f.FramSelecionaPrincipal->DBGrdSeleciona;
    // Esc in an open grid gives the form back, as the user would.
    const auto closeGrid = [&] {
        if (f.focused() == &grid) {
            f.pressKey(ui::keys::Esc);
        }
    };
    // The residence in São Paulo, the focus in the field, its text typed: the action is Enter,
    // as the user looks the field up (its exit rule runs as the grid takes the focus).
    const auto residence = [&](const QString& distrito, ui::Edit& field, const QString& text) {
        closeGrid();
        f.DBEdtNumeroNotificacao->setText(QStringLiteral("9999992"));
        f.DBEdtDataNotificacao->setText(QStringLiteral("01/02/2015"));
        f.EdtUFResidencia->setText(QStringLiteral("SP"));
        f.DBEdtUFResidencia->setText(QStringLiteral("35"));
        f.EdtNomeMunicipioResidencia->setText(QStringLiteral("SAO PAULO"));
        f.DBEdtCodMunicipioResidencia->setText(QStringLiteral("355030"));
        f.DBEdtCodDistritoResidencia->setText(distrito);
        f.DBEdtDistrito->setText(distrito.isEmpty() ? QString() : QStringLiteral("DISTRITO"));
        f.DBEdtNomeBairro->setText(QString());
        f.DBEdtCodBairro->setText(QString());
        f.DBEdtNomeLogradouro->setText(QString());
        f.DBEdtCodLogradouro->setText(QString());
        f.setFocus(field);
        field.setText(text);
    };
    const auto enter = [&] { f.pressKey(ui::keys::Enter); };

    bench::Measured bairro = measure(
        "Neighbourhood JARDIM% in a São Paulo district", *program, raw,
        [&] { residence(QStringLiteral("355030100"), *f.DBEdtNomeBairro, "JARDIM%"); }, enter);
    bairro.targetMs = 5;
    rows.append(bairro);

    bench::Measured ruaFl = measure(
        "Street RUA DAS FL% without neighbourhood", *program, raw,
        [&] { residence({}, *f.DBEdtNomeLogradouro, QStringLiteral("RUA DAS FL%")); }, enter);
    ruaFl.targetMs = 5;
    rows.append(ruaFl);

    bench::Measured ruaTodas = measure(
        "Street % in São Paulo, first rows", *program, raw,
        [&] { residence({}, *f.DBEdtNomeLogradouro, QStringLiteral("%")); }, enter);
    ruaTodas.targetMs = 5;
    rows.append(ruaTodas);

    rows.append(measure(
        "Street % in São Paulo, then the end of the list", *program, raw,
        [&] { residence({}, *f.DBEdtNomeLogradouro, QStringLiteral("%")); },
        [&] {
            enter();
            grid.fetchAll();
            grid.selectRow(grid.rowCount() - 1);
        }));

    bench::Measured unidade = measure(
        "Health unit HOSPITAL M% with Enter that opens the grid", *program, raw,
        [&] {
            closeGrid();
            f.DBEdtNumeroNotificacao->setText(QStringLiteral("9999991"));
            f.DBEdtDataNotificacao->setText(QStringLiteral("01/02/2015"));
            f.EdtUFNotificacao->setText(QStringLiteral("SP"));
            f.DBEdtUFNotificacao->setText(QStringLiteral("35"));
            f.EdtNomeMunicipioNotificacao->setText(QStringLiteral("SAO PAULO"));
            f.DBEdtCodMunicipioNotificacao->setText(QStringLiteral("355030"));
            f.setFocus(*f.EdtNomeUnidadeNotificacao);
            f.EdtNomeUnidadeNotificacao->setText(QStringLiteral("HOSPITAL M%"));
        },
        [&] { f.pressKey(ui::keys::Enter); });
    unidade.targetMs = 5;
    rows.append(unidade);
    closeGrid();

    const StoredKey key = storedKey(raw);
    const auto typeKey = [&](const QString& numero, const QString& data, const QString& mun) {
        f.Nova_Notificacao();
        f.DBEdtNumeroNotificacao->setText(numero);
        f.DBEdtDataNotificacao->setText(data);
        f.DBEdtCodMunicipioNotificacao->setText(mun);
    };
    rows.append(measure(
        "Key check of a new key", *program, raw,
        [&] { typeKey(QStringLiteral("9999990"), QStringLiteral("01/02/2015"), "355030"); },
        [&] { f.VerificaChaveNotificacao(); }));

    bench::Measured carga = measure(
        "Loading a stored notification", *program, raw,
        [&] { typeKey(key.numero, key.data, key.municipio); }, [&] { f.Carrega_Notificacao(); });
    carga.targetRatio = 1.3;
    rows.append(carga);

    // Saves: the namesakes' marks are put back before each side runs, so both clear as many.
    // 3 % of them, as in the generated data.
    const auto remark = [&] {
        raw.exec("update dbkorva.tb_notificacao set tp_duplicidade = '1' where co_cid = 'A90'"
                 " and ds_chave_fonetica = 'MARIASILVA' and tp_sexo = 'F'"
                 " and right(nu_notificacao, 2) in ('03', '37', '71')");
    };
    int numero = 8000000;
    const auto dropSaved = [&] {
        raw.exec("delete from dbkorva.tb_notificacao where nu_notificacao like '8%'"
                 " and co_municipio_notificacao = '530010' and co_cid = 'A90'");
    };
    bench::Measured idade = measure(
        "Save MARIA DA SILVA with age only (duplicate check included)", *program, raw,
        [&] {
            remark();
            bench::fillNewNotification(f, ++numero, {});
        },
        [&] { f.click(*f.BtBtnSalvar); }, dropSaved);
    idade.targetMs = 30;
    rows.append(idade);

    bench::Measured nascimento = measure(
        "Save MARIA DA SILVA with birth date (duplicate check by date)", *program, raw,
        [&] {
            remark();
            bench::fillNewNotification(f, ++numero, QStringLiteral("15/06/1980"));
        },
        [&] { f.click(*f.BtBtnSalvar); }, dropSaved);
    nascimento.targetMs = 30;
    rows.append(nascimento);

    // The record buffer alone: open the 98,000 streets of São Paulo and read every cell.
    const QString ruas =
        QStringLiteral("select co_seq_localidade, no_localidade from dblocalidade.tb_localidade"
                       " where co_municipio_ibge = '355030' and co_categoria <> 1");
    data::RecordBuffer buffer(program->connection(), QStringLiteral("ruas"));
    buffer.setSql({ruas});
    std::vector<double> bufferMs, rawMs;
    std::size_t bufferBytes = 0, rawBytes = 0;
    for (int run = 0; run <= runs; ++run) {
        buffer.close();
        std::size_t before = heapInUse();
        const double ms = bench::millisecondsOf([&] {
            buffer.open();
            qsizetype chars = 0;
            for (int r = 0; r < buffer.rowCount(); ++r) {
                chars += buffer.textAt(r, 0).size() + buffer.textAt(r, 1).size();
            }
            if (chars == 0) {
                std::fprintf(stderr, "no streets\n");
            }
        });
        bufferBytes = heapInUse() - before;
        const QByteArray text = ruas.toUtf8();
        before = heapInUse();
        PGresult* result = nullptr;
        const double rawTime = bench::millisecondsOf([&] {
            result = PQexec(raw.get(), text.constData());
            std::size_t bytes = 0;
            for (int r = 0; r < PQntuples(result); ++r) {
                for (int c = 0; c < 2; ++c) {
                    bytes += PQgetlength(result, r, c);
                    bytes += PQgetvalue(result, r, c)[0] != '\0';
                }
            }
            if (bytes == 0) {
                std::fprintf(stderr, "no streets\n");
            }
        });
        rawBytes = heapInUse() - before;
        PQclear(result);
        if (run > 0) {
            bufferMs.push_back(ms);
            rawMs.push_back(rawTime);
        }
    }
    rows.append(
        {QStringLiteral("Record buffer open and read every cell (%1 rows)").arg(buffer.rowCount()),
         bench::median(bufferMs), bench::median(rawMs), 1, 0, 0, 1.3});

    bench::printTable(rows);
    std::printf("\nMemory of the %d-row list: buffer %.1f MB, raw result %.1f MB, ratio %.2f "
                "(target <= 2)\n",
                buffer.rowCount(), double(bufferBytes) / 1e6, double(rawBytes) / 1e6,
                rawBytes > 0 ? double(bufferBytes) / double(rawBytes) : 0.0);
    return 0;
}
