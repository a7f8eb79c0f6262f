// Many windows saving at once (bench/load.sh): K processes, each the program with its own
// connection and notification form, press Salvar on M new notifications of MARIA DA SILVA, all
// starting together, with thousands of her namesakes on file. Then the same windows send the
// statements their saves sent, through raw libpq, all together again. Prints saves per second, the
// save's p50 and p99 as the user waits for it and the failures by reason, and checks that every
// notification was stored once and that the namesakes' marks ended as the duplicate rule says.
#include "Replay.h"
#include "Window.h"

#include <QDate>
#include <QMap>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <libpq-fe.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Statements = QList<data::Connection::Statement>;

// A window presses Salvar again after a failure, as its user would, at most this many times.
constexpr int attempts = 3;
constexpr int firstNumber = 9000000;
const QString deadlock = QStringLiteral("deadlock");

// One press of Salvar (or its replay): milliseconds, and the reason when it stored nothing.
struct Save {
    double ms = 0;
    QString failure;
};

struct Options {
    int windows = 50;
    int saves = 10;
};

// The birth date a window types: windows alternate between two of the namesakes' dates and the
// age alone, so that each kind of duplicate check meets the others.
QString birthDateOf(int window) {
    switch (window % 3) {
    case 0:
        return {};
    case 1:
        return QStringLiteral("20/01/1975");
    default:
        return QDate(1975, 1, 20).addDays(740).toString(QStringLiteral("dd/MM/yyyy"));
    }
}

int numberOf(int window, int save) {
    return firstNumber + window * 1000 + save;
}

// A pipe end as a line channel: one record a line, fields separated by tabs.
void writeLine(int fd, const QByteArray& line) {
    const QByteArray all = line + '\n';
    for (qsizetype done = 0; done < all.size();) {
        const ssize_t n = ::write(fd, all.constData() + done, std::size_t(all.size() - done));
        if (n <= 0) {
            return;
        }
        done += n;
    }
}

// Blocks until the other side closes its end: every window starts at the same moment.
void waitForStart(int fd) {
    char byte = 0;
    while (::read(fd, &byte, 1) > 0) {
    }
}

// Replays one save's statements as hand-written code would: a failing statement ends it, and a
// transaction left open is rolled back.
Save replaySave(pg_conn* conn, const Statements& statements) {
    Save save;
    const std::vector<bench::ReadyStatement> ready = bench::readyStatements(statements);
    save.ms = bench::millisecondsOf([&] {
        for (const bench::ReadyStatement& statement : ready) {
            PGresult* result =
                PQexecParams(conn, statement.text.constData(), int(statement.pointers.size()),
                             nullptr, statement.pointers.data(), nullptr, nullptr, 0);
            const ExecStatusType status = PQresultStatus(result);
            if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
                save.failure = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
                PQclear(result);
                if (PQtransactionStatus(conn) != PQTRANS_IDLE) {
                    PQclear(PQexec(conn, "ROLLBACK"));
                }
                return;
            }
            PQclear(result);
        }
    });
    return save;
}

QByteArray encode(const Save& save) {
    return QByteArray::number(save.ms, 'f', 3) + '\t' +
           save.failure.simplified().toUtf8().replace('\t', ' ');
}

// One window: starts the program, says so, waits for the start, saves, reports; waits for the
// second start and replays its saves' statements.
int runWindow(int window, const Options& options, int ready, int programStart, int rawStart,
              int report) {
    QTemporaryDir folder;
    const QString profile = bench::writeProfile(folder, bench::benchParams());
    std::unique_ptr<bench::Program> program = bench::startProgram(folder.path(), profile);
    if (!program) {
        writeLine(ready, "no");
        return 1;
    }
    notification::TFrmModelo& f = program->form();
    writeLine(ready, "ok");

    waitForStart(programStart);
    QList<Statements> sent;
    for (int s = 0; s < options.saves; ++s) {
        bench::fillNewNotification(f, numberOf(window, s), birthDateOf(window));
        for (int attempt = 0; attempt < attempts; ++attempt) {
            program->boxes.errors.clear();
            program->connection().startRecording();
            Save save;
            save.ms = bench::millisecondsOf([&] { f.click(*f.BtBtnSalvar); });
            program->connection().stopRecording();
            // A save the database refused always says so in its failure box.
            if (!program->boxes.errors.isEmpty()) {
                save.failure = program->boxes.errors.join(QLatin1Char(' '));
            } else {
                sent.append(program->connection().recorded());
            }
            writeLine(report, "P\t" + encode(save));
            if (save.failure.isEmpty()) {
                break;
            }
        }
    }
    writeLine(report, "D");
    // The window closes: the pooler's stock limit of 100 clients holds every raw connection.
    program.reset();

    waitForStart(rawStart);
    pg_conn* conn = bench::connectRaw();
    for (const Statements& statements : sent) {
        writeLine(report, "R\t" + encode(replaySave(conn, statements)));
    }
    PQfinish(conn);
    writeLine(report, "D");
    return 0;
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto rank = std::size_t(std::ceil(p * double(values.size())));
    return values[std::max<std::size_t>(rank, 1) - 1];
}

// What one side of the run measured.
struct Side {
    std::vector<double> ms; // every press, failed ones included
    QMap<QString, int> failures;
    double wallMs = 0;

    int stored() const { return int(ms.size()) - failed(); }
    int failed() const {
        int all = 0;
        for (int count : failures) {
            all += count;
        }
        return all;
    }
    int deadlocks() const {
        int all = 0;
        for (auto it = failures.begin(); it != failures.end(); ++it) {
            all += it.key().contains(deadlock) ? it.value() : 0;
        }
        return all;
    }
};

// Reads the windows' reports until each has said it is done with this side.
Side collect(FILE* reports, int windows, char side) {
    Side result;
    const double ms = bench::millisecondsOf([&] {
        char* line = nullptr;
        std::size_t size = 0;
        for (int done = 0; done < windows && getline(&line, &size, reports) > 0;) {
            const QList<QByteArray> fields = QByteArray(line).trimmed().split('\t');
            if (fields[0] == "D") {
                ++done;
            } else if (fields[0].at(0) == side && fields.size() >= 2) {
                result.ms.push_back(fields[1].toDouble());
                const QString failure =
                    fields.size() > 2 ? QString::fromUtf8(fields[2]) : QString();
                if (!failure.isEmpty()) {
                    ++result.failures[failure];
                }
            }
        }
        free(line);
    });
    result.wallMs = ms;
    return result;
}

QString scalar(bench::RawConnection& raw, const char* sql) {
    PGresult* result = PQexec(raw.get(), sql);
    const QString value = PQntuples(result) > 0 ? QString::fromUtf8(PQgetvalue(result, 0, 0))
                                                : QString::fromUtf8(PQresultErrorMessage(result));
    PQclear(result);
    return value;
}

// The new notifications gone and every namesake's mark as generated: the raw side starts where
// the program started.
void resetDatabase(bench::RawConnection& raw) {
    raw.exec("delete from dbkorva.tb_notificacao where nu_notificacao >= '9000000'"
             " and co_municipio_notificacao = '530010'");
    raw.exec("update dbkorva.tb_notificacao n set tp_duplicidade = m.tp_duplicidade"
             "  from public.load_marks m where n.nu_notificacao = m.nu_notificacao"
             "   and n.tp_duplicidade is distinct from m.tp_duplicidade");
}

// Every notification stored once, and the namesakes' marks as the rule says: a namesake of the
// same disease and sex loses a "1" mark when a save without birth date, or with its birth date,
// met it; a "2" mark stays; every other row keeps what it had.
bool checkDatabase(bench::RawConnection& raw, const Options& options) {
    const int expected = options.windows * options.saves;
    const QString stored = scalar(raw, "select count(*) from dbkorva.tb_notificacao"
                                       " where nu_notificacao >= '9000000'"
                                       " and co_municipio_notificacao = '530010'");
    const QString keys = scalar(raw, "select count(distinct nu_notificacao)"
                                     " from dbkorva.tb_notificacao"
                                     " where nu_notificacao >= '9000000'"
                                     " and co_municipio_notificacao = '530010'"
                                     " and ds_chave_fonetica = 'MARIASILVA'");
    QStringList dates;
    bool ageOnly = false;
    for (int w = 0; w < options.windows; ++w) {
        const QString typed = birthDateOf(w);
        ageOnly |= typed.isEmpty();
        const QString date = QDate::fromString(typed, QStringLiteral("dd/MM/yyyy"))
                                 .toString(QStringLiteral("yyyy-MM-dd"));
        if (!typed.isEmpty() && !dates.contains(QLatin1Char('\'') + date + QLatin1Char('\''))) {
            dates.append(QLatin1Char('\'') + date + QLatin1Char('\''));
        }
    }
    const QByteArray marks =
        QStringLiteral(
            "select count(*) filter (where n.tp_duplicidade is distinct from e.mark),"
            " count(*) filter (where e.mark is null and m.tp_duplicidade = '1'),"
            " count(*) filter (where e.mark = '1')"
            "  from public.load_marks m join dbkorva.tb_notificacao n using (nu_notificacao)"
            " cross join lateral (select case when m.co_cid = 'A90' and m.tp_sexo = 'F'"
            "   and m.tp_duplicidade = '1' and (%1 or m.dt_nascimento in (%2))"
            "   then null else m.tp_duplicidade end as mark) e")
            .arg(ageOnly ? "true" : "false", dates.isEmpty() ? "null" : dates.join(','))
            .toUtf8();
    PGresult* result = PQexec(raw.get(), marks.constData());
    const bool marksRead = PQntuples(result) == 1;
    if (!marksRead) {
        std::printf("The marks could not be read: %s", PQresultErrorMessage(result));
    }
    const int wrong = marksRead ? QByteArray(PQgetvalue(result, 0, 0)).toInt() : -1;
    const int cleared = marksRead ? QByteArray(PQgetvalue(result, 0, 1)).toInt() : 0;
    const int kept = marksRead ? QByteArray(PQgetvalue(result, 0, 2)).toInt() : 0;
    PQclear(result);

    const bool allStored = stored.toInt() == expected && keys.toInt() == expected;
    std::printf("Stored: %s of %d notifications, %s distinct keys of MARIA DA SILVA: %s\n",
                qPrintable(stored), expected, qPrintable(keys), allStored ? "ok" : "WRONG");
    std::printf("Namesakes' marks: %d cleared and %d kept as the rule says, %d wrong: %s\n",
                cleared, kept, wrong, wrong == 0 ? "ok" : "WRONG");
    return allStored && wrong == 0;
}

void printSide(const char* name, const Side& side) {
    std::printf("| %s | %d | %d | %d | %.1f | %.2f | %.2f | %.2f |\n", name, side.stored(),
                side.failed(), side.deadlocks(),
                side.wallMs > 0 ? side.stored() * 1000.0 / side.wallMs : 0.0,
                percentile(side.ms, 0.5), percentile(side.ms, 0.99), percentile(side.ms, 1.0));
}

void printFailures(const char* name, const Side& side) {
    for (auto it = side.failures.begin(); it != side.failures.end(); ++it) {
        std::printf("  %s, %d%s: %s\n", name, it.value(),
                    it.key().contains(deadlock) ? " (deadlock)" : "", qPrintable(it.key()));
    }
}

double loadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray name = argv[i];
        const int value = QByteArray(argv[i + 1]).toInt();
        if (name == "--windows" && value > 0 && value < 1000) {
            options.windows = value;
        } else if (name == "--saves" && value > 0 && value < 1000) {
            options.saves = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: bench_load [--windows K] [--saves M]\n");
        return 2;
    }
    int ready[2], programStart[2], rawStart[2], report[2];
    if (pipe(ready) != 0 || pipe(programStart) != 0 || pipe(rawStart) != 0 || pipe(report) != 0) {
        std::perror("pipe");
        return 1;
    }
    std::fflush(stdout);
    // The windows start one after the other, as desktops do; then all save at once.
    std::vector<pid_t> children;
    FILE* readiness = fdopen(ready[0], "r");
    for (int w = 0; w < options.windows; ++w) {
        const pid_t pid = fork();
        if (pid == 0) {
            ::close(programStart[1]);
            ::close(rawStart[1]);
            ::close(report[0]);
            ::close(ready[0]);
            _exit(runWindow(w, options, ready[1], programStart[0], rawStart[0], report[1]));
        }
        children.push_back(pid);
        char* line = nullptr;
        std::size_t size = 0;
        const bool started = getline(&line, &size, readiness) > 0 && QByteArray(line) == "ok\n";
        free(line);
        if (!started) {
            std::fprintf(stderr, "window %d did not start\n", w + 1);
            for (pid_t child : children) {
                kill(child, SIGTERM);
            }
            return 1;
        }
    }
    ::close(report[1]);
    FILE* reports = fdopen(report[0], "r");

    const double loadBefore = loadAverage();
    ::close(programStart[1]);
    const Side program = collect(reports, options.windows, 'P');
    bench::RawConnection raw;
    if (!raw.ok()) {
        std::fprintf(stderr, "no benchmark database: %s\n", qPrintable(raw.error()));
        return 1;
    }
    const bool correct = checkDatabase(raw, options);
    resetDatabase(raw);
    ::close(rawStart[1]);
    const Side replayed = collect(reports, options.windows, 'R');
    for (pid_t child : children) {
        waitpid(child, nullptr, 0);
    }
    const double loadAfter = loadAverage();

    std::printf("\n%d windows x %d saves of MARIA DA SILVA at once; load average %.1f before, "
                "%.1f after, %ld CPUs\n\n",
                options.windows, options.saves, loadBefore, loadAfter,
                sysconf(_SC_NPROCESSORS_ONLN));
    std::printf(
        "| Side | Saves stored | Failed | Deadlocks | Saves/s | p50 ms | p99 ms | max ms |\n"
        "|---|---:|---:|---:|---:|---:|---:|---:|\n");
    printSide("Program", program);
    printSide("Raw libpq, same statements", replayed);
    const double rawP99 = percentile(replayed.ms, 0.99);
    std::printf("\nRatio program / raw: p50 %.2f, p99 %.2f, saves/s %.2f\n",
                percentile(program.ms, 0.5) / std::max(percentile(replayed.ms, 0.5), 1e-9),
                percentile(program.ms, 0.99) / std::max(rawP99, 1e-9),
                (program.stored() / std::max(program.wallMs, 1e-9)) /
                    std::max(replayed.stored() / std::max(replayed.wallMs, 1e-9), 1e-12));
    if (program.failed() + replayed.failed() > 0) {
        std::printf("Failures by reason:\n");
        printFailures("program", program);
        printFailures("raw", replayed);
    }
    const double p99 = percentile(program.ms, 0.99);
    std::printf("\nTargets: no failure %s; no deadlock %s; save p99 <= 30 ms %s (%.2f ms)\n",
                program.failed() == 0 ? "met" : "MISSED",
                program.deadlocks() == 0 ? "met" : "MISSED", p99 <= 30 ? "met" : "MISSED", p99);
    return correct ? 0 : 1;
}
