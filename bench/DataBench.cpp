// Record buffers against hand-written libpq: opening the municipality list and applying one
// changed notification row. Needs a server with the schema and seed loaded (see run.sh); the
// connection comes from PGHOST, PGPORT and PGDATABASE.
#include "data/Connection.h"
#include "data/RecordBuffer.h"

#include <QByteArray>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <libpq-fe.h>
#include <malloc.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

const QString municipiosSql =
    QStringLiteral("select co_municipio_ibge, no_municipio, co_uf_ibge from dbgeral.tb_municipio");
const QStringList notificationSql = {QStringLiteral("select * from dbkorva.tb_notificacao"),
                                     QStringLiteral(" where co_cid = :co_cid"),
                                     QStringLiteral("   and nu_notificacao = :nu_notificacao")};

data::ConnectionParams benchParams() {
    const QString port = qEnvironmentVariable("PGPORT", QStringLiteral("5445"));
    return {qEnvironmentVariable("PGHOST"), qEnvironmentVariable("PGDATABASE", "korva_bench"),
            QStringLiteral("postgres"), std::nullopt, port.toInt()};
}

// Prepares the benchmark row and cleans up between runs, so that both sides work on
// connections that did nothing else.
data::Connection& setupConnection() {
    static const std::unique_ptr<data::Connection> connection = [] {
        auto c = data::Connection::open(benchParams());
        c->exec(QStringLiteral("delete from dbkorva.tb_notificacao where co_cid = 'BENCH'"));
        c->exec(QStringLiteral(
            "insert into dbkorva.tb_notificacao (co_cid, nu_notificacao, dt_notificacao,"
            " co_municipio_notificacao, co_uf_notificacao, no_nome_paciente, dt_nascimento,"
            " nu_idade, tp_sexo, nu_lote_vertical, dt_investigacao, ds_observacao)"
            " values ('BENCH', '0000001', '2009-03-05', '530010', '53', 'Xqtb Vjcmr',"
            " '1980-02-01', '4029', 'M', null, '2009-03-06', 'benchmark row')"));
        return c;
    }();
    return *connection;
}

// Every update leaves a dead row version behind; each apply run starts from a clean table.
void vacuumNotifications() {
    setupConnection().exec(QStringLiteral("vacuum dbkorva.tb_notificacao"));
}

data::Connection& bufferConnection() {
    static const std::unique_ptr<data::Connection> connection =
        data::Connection::open(benchParams());
    return *connection;
}

// A libpq connection with the same settings as the program's, for the hand-written side.
PGconn* rawConnection() {
    static PGconn* const conn = [] {
        const data::ConnectionParams p = benchParams();
        const QByteArray host = p.host.toUtf8();
        const QByteArray port = QByteArray::number(p.port.list.first());
        const QByteArray db = p.database.toUtf8();
        const QByteArray timeout = QByteArray::number(p.connectTimeoutSeconds);
        const char* keys[] = {
            "host", "port", "dbname", "user", "connect_timeout", "client_encoding", nullptr};
        const char* values[] = {host.constData(),    port.constData(), db.constData(), "postgres",
                                timeout.constData(), "UTF8",           nullptr};
        return PQconnectdbParams(keys, values, 0);
    }();
    return conn;
}

PGresult* rawExec(const char* sql, const std::vector<const char*>& params = {}) {
    return PQexecParams(rawConnection(), sql, int(params.size()), nullptr, params.data(), nullptr,
                        nullptr, 0);
}

void BM_OpenMunicipios_Buffer(benchmark::State& state) {
    data::RecordBuffer buffer(bufferConnection(), QStringLiteral("municipios"));
    buffer.setSql({municipiosSql});
    for (auto _ : state) {
        buffer.close();
        buffer.open();
        benchmark::DoNotOptimize(buffer.rowCount());
    }
    state.counters["rows"] = buffer.rowCount();
}

// Opening and then reading every cell as text, as a grid showing every row would.
void BM_OpenMunicipios_BufferReadAll(benchmark::State& state) {
    data::RecordBuffer buffer(bufferConnection(), QStringLiteral("municipios"));
    buffer.setSql({municipiosSql});
    for (auto _ : state) {
        buffer.close();
        buffer.open();
        qsizetype chars = 0;
        for (int r = 0; r < buffer.rowCount(); ++r) {
            for (int c = 0; c < 3; ++c) {
                chars += buffer.textAt(r, c).size();
            }
        }
        benchmark::DoNotOptimize(chars);
    }
}

void BM_OpenMunicipios_Raw(benchmark::State& state) {
    const QByteArray sql = municipiosSql.toUtf8();
    int rows = 0;
    for (auto _ : state) {
        PGresult* result = rawExec(sql.constData());
        rows = PQntuples(result);
        const int columns = PQnfields(result);
        std::size_t bytes = 0;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                bytes += PQgetisnull(result, r, c) ? 0 : PQgetlength(result, r, c);
                benchmark::DoNotOptimize(PQgetvalue(result, r, c));
            }
        }
        benchmark::DoNotOptimize(bytes);
        PQclear(result);
    }
    state.counters["rows"] = rows;
}

void BM_ApplyNotification_Buffer(benchmark::State& state) {
    vacuumNotifications();
    data::Connection& connection = bufferConnection();
    data::RecordBuffer buffer(connection, QStringLiteral("notificacao"));
    buffer.setSql(notificationSql);
    buffer.setParam(QStringLiteral("co_cid"), QStringLiteral("BENCH"));
    buffer.setParam(QStringLiteral("nu_notificacao"), QStringLiteral("0000001"));
    buffer.open();
    buffer.edit();
    buffer.post();
    buffer.apply(); // the table's description is read once per connection
    bool female = false;
    int failures = 0;
    qsizetype statements = 0;
    for (auto _ : state) {
        female = !female;
        buffer.setText(QStringLiteral("tp_sexo"),
                       female ? QStringLiteral("F") : QStringLiteral("M"));
        buffer.post();
        connection.startRecording();
        failures += buffer.apply();
        connection.stopRecording();
        statements = connection.recorded().size();
    }
    state.counters["round_trips"] = double(statements);
    if (failures > 0) {
        state.SkipWithError("a row failed to apply");
    }
}

// The statements the buffer sends for one changed row, written by hand: the row is found by
// every column it had when read and written whole, inside a transaction with a savepoint.
void BM_ApplyNotification_Raw(benchmark::State& state) {
    vacuumNotifications();
    PGresult* read = rawExec("select * from dbkorva.tb_notificacao where co_cid = 'BENCH'"
                             " and nu_notificacao = '0000001'");
    const int columns = PQnfields(read);
    std::vector<std::string> names;
    std::vector<std::optional<std::string>> values;
    for (int c = 0; c < columns; ++c) {
        names.push_back(std::string("\"") + PQfname(read, c) + "\"");
        values.push_back(PQgetisnull(read, 0, c)
                             ? std::nullopt
                             : std::optional<std::string>(PQgetvalue(read, 0, c)));
    }
    PQclear(read);
    const int sexo = int(std::find(names.begin(), names.end(), "\"tp_sexo\"") - names.begin());

    bool female = false;
    int failures = 0;
    for (auto _ : state) {
        female = !female;
        std::vector<std::optional<std::string>> changed = values;
        changed[sexo] = female ? "F" : "M";
        std::string sql = "UPDATE \"dbkorva\".\"tb_notificacao\" SET ";
        std::vector<const char*> params;
        for (int c = 0; c < columns; ++c) {
            params.push_back(changed[c] ? changed[c]->c_str() : nullptr);
            sql += (c ? ", " : "") + names[c] + " = $" + std::to_string(params.size());
        }
        sql += " WHERE ";
        for (int c = 0; c < columns; ++c) {
            sql += c ? " AND " : "";
            if (values[c]) {
                params.push_back(values[c]->c_str());
                sql += names[c] + " = $" + std::to_string(params.size());
            } else {
                sql += names[c] + " IS NULL";
            }
        }
        sql += " RETURNING *";

        PQclear(rawExec("BEGIN"));
        PQclear(rawExec("SAVEPOINT buffer_row"));
        PGresult* result = rawExec(sql.c_str(), params);
        if (PQntuples(result) != 1) {
            ++failures;
        }
        for (int c = 0; c < columns && PQntuples(result) == 1; ++c) {
            values[c] = PQgetisnull(result, 0, c)
                            ? std::nullopt
                            : std::optional<std::string>(PQgetvalue(result, 0, c));
        }
        PQclear(result);
        PQclear(rawExec("COMMIT"));
    }
    state.counters["round_trips"] = 4;
    if (failures > 0) {
        state.SkipWithError("a row failed to apply");
    }
}

// Three runs of each, compared by their medians: the machine is shared.
BENCHMARK(BM_OpenMunicipios_Buffer)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_OpenMunicipios_Raw)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_OpenMunicipios_BufferReadAll)->Unit(benchmark::kMicrosecond)->Repetitions(3);
// Both sides leave the same number of dead row versions behind.
BENCHMARK(BM_ApplyNotification_Buffer)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000)
    ->Repetitions(3);
BENCHMARK(BM_ApplyNotification_Raw)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000)
    ->Repetitions(3);

// Prints the usual table and remembers the median times per iteration of each benchmark. The
// targets are on real time; the client's CPU time is shown too, as it suffers less from a busy
// machine.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Aggregate &&
                run.aggregate_name == "median") {
                medians[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                                                       run.GetAdjustedCPUTime()};
            }
        }
    }
    struct Times {
        double real;
        double cpu;
    };
    std::map<std::string, Times> medians;
};

void printRatio(const SummaryReporter& reporter, const char* what, const std::string& buffer,
                const std::string& raw, double target) {
    const auto b = reporter.medians.find(buffer);
    const auto r = reporter.medians.find(raw);
    if (b == reporter.medians.end() || r == reporter.medians.end()) {
        return;
    }
    const double ratio = b->second.real / r->second.real;
    std::printf("%-9s buffer %9.1f us   raw %9.1f us   ratio %.2f   (cpu %.1f / %.1f us)", what,
                b->second.real, r->second.real, ratio, b->second.cpu, r->second.cpu);
    std::printf(" (target <= %.1f) %s\n", target, ratio <= target ? "ok" : "MISSED");
}

} // namespace

int main(int argc, char** argv) {
    // Keep freed memory in the process: otherwise whichever side happens to free the top of the
    // heap last hands it back to the system and pays page faults for it on every iteration.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    try {
        setupConnection();
    } catch (const data::DatabaseError& e) {
        std::fprintf(stderr, "no benchmark database: %s\n", e.what());
        return 1;
    }
    if (PQstatus(rawConnection()) != CONNECTION_OK) {
        std::fprintf(stderr, "no benchmark database: %s\n", PQerrorMessage(rawConnection()));
        return 1;
    }
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printRatio(reporter, "open", "BM_OpenMunicipios_Buffer", "BM_OpenMunicipios_Raw", 1.3);
    printRatio(reporter, "open+read", "BM_OpenMunicipios_BufferReadAll", "BM_OpenMunicipios_Raw",
               1.3);
    printRatio(reporter, "apply", "BM_ApplyNotification_Buffer", "BM_ApplyNotification_Raw", 1.5);
    return 0;
}
