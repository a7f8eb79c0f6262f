#include "CaseNames.h"
#include "ProgramRun.h"
#include "QtPrinters.h"
#include "StoredNotification.h"
#include "common/Scrambler.h"

namespace {

using testsupport::scrambled;

const QString key = QStringLiteral("530010&0000123&05/03/2009");
const QString recovery =
    QStringLiteral("Confirmação: Existe uma ficha digitada que não foi gravada (Notificação "
                   "0000123, JOAO DA SILVA). Deseja recuperá-la? -> Sim");
const QString gravada =
    QStringLiteral("Informação: Gravação da Notificação realizada com sucesso.");

// One path by which the window writes the stored notification (or would): the record it needs,
// the user's lines, and what shows in the database when the write happens.
struct WritePath {
    const char* what;
    QString record; // columns of an update of the stored notification; empty: as stored
    QString lines;
    QString written; // a query that returns "yes" once the path has written
};

const QString saved = QStringLiteral(
    "select case when nu_lote_vertical is null then 'yes' end from dbkorva.tb_notificacao");

const QString abroad =
    QStringLiteral(
        "co_uf_residencia = null, co_municipio_residencia = null, tp_zona_residencia = null, "
        "co_pais_residencia = (select co_seq_pais::text from dbgeral.tb_pais where no_pais = "
        "'PORTUGAL'), nu_residencia = ") +
    scrambled("1200") + ", ds_complemento_residencia = " + scrambled("3 ESQUERDO") +
    ", nu_ddd_residencia = " + scrambled("21") +
    ", nu_telefone_residencia = " + scrambled("45678901");

const QString concluded = QStringLiteral(
    "dt_investigacao = '2009-03-06', tp_classificacao_final = '2', tp_criterio_confirmacao = "
    "'1', tp_evolucao_caso = '1', dt_encerramento = '2009-03-10', ds_observacao = 'VISITA'");

const WritePath paths[] = {
    {"Salvar", {}, "answer no\nanswer no\nclick BtBtnSalvar", saved},
    {"Tab out of the zone", {}, "answer no\nanswer no\nfocus DBEdtZona\nkey Tab", saved},
    {"Tab out of the country", abroad, "answer no\nanswer no\nfocus EdtNomePais\nkey Tab",
     "select case when nu_lote_vertical is null and nu_residencia = " + scrambled("1200") +
         " and nu_telefone_residencia = " + scrambled("45678901") +
         " then 'yes' end from dbkorva.tb_notificacao"},
    {"Sair yes", {}, "answer yes\nclick BtBtnSair", saved},
    {"close box yes", {}, "answer yes\nclose", saved},
    {"Excluir yes",
     {},
     "answer yes\nclick BtBtnExcluir",
     "select case when count(*) = 0 then 'yes' end from dbkorva.tb_notificacao"},
    // A residence in another district of the unit's municipality opens the return flow.
    {"the return flow box", "co_distrito_residencia = '530010003'",
     "answer yes\nclick DBChckBxFluxoRetorno\nanswer no\nanswer no\nclick BtBtnSalvar",
     "select case when tp_fluxo_retorno = '1' then 'yes' end from dbkorva.tb_notificacao"},
    {"the duplicate box", "tp_duplicidade = '1'",
     "click DBChckBxDuplicidade\nanswer no\nanswer no\nclick BtBtnSalvar",
     "select case when tp_duplicidade = '0' then 'yes' end from dbkorva.tb_notificacao"},
    {"the remarks", concluded,
     "click TabSheet2\nfocus DBMemo1\ntype NOVA VISITA\nanswer no\nclick BtBtnSalvar",
     "select case when ds_observacao like '%NOVA VISITA' then 'yes' end "
     "from dbkorva.tb_notificacao"},
};

struct Cell {
    std::string what;
    QString level;
    QString lock;
    bool draft; // a draft typed by a level-1 window before the lock was set is recovered first
    WritePath path;
    bool allowed() const { return level == QLatin1String("1") && lock == QLatin1String("0"); }
};

std::vector<Cell> cells() {
    std::vector<Cell> all;
    for (const bool draft : {false, true}) {
        for (const char* level : {"1", "9"}) {
            for (const char* lock : {"0", "1", "3"}) {
                for (const WritePath& path : paths) {
                    all.push_back({std::string("level ") + level + " lock " + lock +
                                       (draft ? " recovered draft then " : " ") + path.what,
                                   QString::fromLatin1(level), QString::fromLatin1(lock), draft,
                                   path});
                }
            }
        }
    }
    return all;
}

// Each start of the program a scenario of its own; what it printed is read per start.
class ProgramRun : public testsupport::ProgramRun {
protected:
    // Runs the lines as a start of the program of its own; the message boxes it printed.
    QStringList start(const QString& lines) {
        runner.emplace(program, stream);
        return goOn(lines);
    }
    // The next lines of the same start.
    QStringList goOn(const QString& lines) {
        output.clear();
        EXPECT_EQ(run(lines), 0) << output.toStdString();
        QStringList shown;
        for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.contains(QLatin1String(": "))) {
                shown << line;
            }
        }
        return shown;
    }

    QString launchAt(const QString& level) const {
        return "launch X*EDIT+0-0#A90&" + key + "@" + level;
    }

    QString stored() const { return db.scalar(testsupport::storedNotificationJson()); }
};

class WriteGate : public ProgramRun, public ::testing::WithParamInterface<Cell> {};

// Access level × stored lock × every path that writes: only level 1 on an unreleased record
// writes; otherwise the stored row stays as it was, column for column, and the user is asked
// and told nothing.
TEST_P(WriteGate, OnlyAWritableRecordIsWritten) {
    const Cell& cell = GetParam();
    db.exec(testsupport::storedNotificationInsert());
    if (!cell.path.record.isEmpty()) {
        db.exec("update dbkorva.tb_notificacao set " + cell.path.record);
    }
    QString prelude = "today 12/03/2009\n";
    if (cell.draft) {
        // Typed by a window that could write, which then died.
        start(prelude + launchAt("1") + "\nfocus EdtNomeMae\ntype ANA LUCIA\nkey Tab");
        prelude += "answer yes\n";
    }
    db.exec("update dbkorva.tb_notificacao set tp_fluxo_retorno = '" + cell.lock + "'");
    const QString before = stored();

    // A draft is offered to the next window of the disease, whatever its launch.
    const QString launch =
        cell.draft ? "launch X*APPEND+0-0#A90&&&@" + cell.level : launchAt(cell.level);
    // The window shows the rights it holds before the user acts.
    const QString state = cell.allowed() ? QStringLiteral("enabled") : QStringLiteral("disabled");
    QString rights;
    for (const char* control : {"BtBtnSalvar", "BtBtnExcluir", "BtBtnCancelar", "DBMemo1"}) {
        rights += "expect " + state + " " + QLatin1String(control) + "\n";
    }
    QStringList shown = start(prelude + launch + "\n" + rights + cell.path.lines);
    if (cell.draft) {
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.takeFirst(), recovery);
    }

    if (cell.allowed()) {
        EXPECT_EQ(db.scalar(cell.path.written), "yes") << output.toStdString();
        EXPECT_FALSE(shown.join('\n').contains(QLatin1String("Erro"))) << output.toStdString();
        if (cell.draft && QString::fromLatin1(cell.path.what) != QLatin1String("Excluir yes")) {
            EXPECT_EQ(db.scalar("select no_nome_mae from dbkorva.tb_notificacao"),
                      common::Criptografa(QStringLiteral("ANA LUCIA")));
        }
        return;
    }
    EXPECT_EQ(stored(), before);
    EXPECT_NE(db.scalar("select nu_lote_vertical from dbkorva.tb_notificacao"), QString());
    EXPECT_EQ(shown, QStringList()) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paths, WriteGate, ::testing::ValuesIn(cells()), testnames::ByWhat{});

const QString released = QStringLiteral(
    "Esta notificação foi liberada para o fluxo de retorno e não pode mais ser alterada nem "
    "excluída.");

// Another program releases the record while it is open here: the save and the deletion read the
// lock again, write nothing, say why and leave the record locked on the window.
struct Release {
    const char* what;
    const char* action;
    QString failure;
};

const Release releases[] = {
    {"between load and save", "click BtBtnSalvar",
     "Erro: Erro na Gravação da Notificação\\n" + released},
    {"between load and deletion", "answer yes\nclick BtBtnExcluir",
     "Erro: Erro na Exclusão da Notificação\\n" + released},
};

class ReleaseMeanwhile : public ProgramRun, public ::testing::WithParamInterface<Release> {};

TEST_P(ReleaseMeanwhile, NothingIsWrittenAndTheRecordLocks) {
    db.exec(testsupport::storedNotificationInsert());
    start("today 12/03/2009\n" + launchAt("1") + "\nfocus EdtNomeMae\ntype ANA LUCIA\nkey Tab");
    db.exec("update dbkorva.tb_notificacao set tp_fluxo_retorno = '3'");
    const QString before = stored();

    QStringList shown = goOn(QString::fromLatin1(GetParam().action) + "\nexpect running");
    if (!shown.isEmpty() && shown.first().startsWith(QStringLiteral("Confirmação"))) {
        shown.removeFirst();
    }
    EXPECT_EQ(shown, QStringList{GetParam().failure});
    EXPECT_EQ(stored(), before);
    goOn("expect disabled BtBtnSalvar\nexpect disabled BtBtnExcluir\nexpect disabled "
         "BtBtnCancelar\nexpect text EdtNomeMae ANA LUCIA");
}

INSTANTIATE_TEST_SUITE_P(Release, ReleaseMeanwhile, ::testing::ValuesIn(releases),
                         testnames::ByWhat{});

} // namespace
