#include "CaseNames.h"
#include "ConclusionTestSupport.h"
#include "StoredNotification.h"

namespace conclusiontest {

namespace {

using testsupport::scrambled;

const QString carregar =
    QStringLiteral("Confirmação: Notificação já cadastrada. Deseja carregá-la?");
const QString investigar = QStringLiteral("Confirmação: Deseja fazer a investigação do caso?");
const QString gravada =
    QStringLiteral("Informação: Gravação da Notificação realizada com sucesso.");
const QString outra =
    QStringLiteral("Confirmação: Deseja incluir uma nova notificação deste agravo?");

const QString argentina =
    QStringLiteral("(select co_seq_pais::text from dbgeral.tb_pais where no_pais = 'ARGENTINA')");

// A stored record: what sets it apart from the base notification (testsupport's), as the columns
// of an update.
struct Record {
    std::string what;
    QString columns;
    bool conclusion;
};

// Every autochthony with the places it keeps, the discarded and the legacy classifications, no
// conclusion or only its date, and the residences that loading and leaving must not rewrite.
const QString confirmed = QStringLiteral(
    "dt_investigacao = '2009-03-06', tp_classificacao_final = '1', tp_criterio_confirmacao = '1', "
    "st_doenca_trabalho = '2', tp_evolucao_caso = '1', dt_encerramento = '2009-03-10', "
    "ds_observacao = 'VISITA DOMICILIAR'");
const QString autochthonous =
    confirmed + QStringLiteral(", tp_autoctone_residencia = '1', co_uf_infeccao = "
                               "'53', co_pais_infeccao = '1', "
                               "co_municipio_infeccao = '530010'");

const Record records[] = {
    {"autochthony 1 with district and neighbourhood",
     autochthonous + ", co_distrito_infeccao = '530010001', co_bairro_infeccao = '1001', "
                     "no_bairro_infeccao = 'ASA SUL'",
     true},
    {"autochthony 1 with a neighbourhood and no district",
     autochthonous + ", co_bairro_infeccao = '1001', no_bairro_infeccao = 'ASA SUL'", true},
    {"autochthony 1 without district and neighbourhood", autochthonous, true},
    {"autochthony 2 in Brazil",
     confirmed + ", tp_autoctone_residencia = '2', co_uf_infeccao = '33', co_pais_infeccao = '1', "
                 "co_municipio_infeccao = '330455', co_distrito_infeccao = '330455003', "
                 "co_bairro_infeccao = '3003', no_bairro_infeccao = 'COPACABANA'",
     true},
    {"autochthony 2 abroad",
     confirmed + ", tp_autoctone_residencia = '2', co_pais_infeccao = " + argentina, true},
    {"autochthony 3", confirmed + ", tp_autoctone_residencia = '3'", true},
    {"discarded case with a date of death",
     "dt_investigacao = '2009-03-06', tp_classificacao_final = '2', "
     "tp_criterio_confirmacao = '1', tp_evolucao_caso = '3', dt_obito = '2009-03-08', "
     "dt_encerramento = '2009-03-10'",
     true},
    {"legacy classification 8",
     "dt_investigacao = '2009-03-06', tp_classificacao_final = '8', tp_evolucao_caso = '9', "
     "dt_encerramento = '2009-03-10'",
     true},
    {"no conclusion", "tp_sistema = '2'", false},
    {"investigation opened with only its date", "dt_investigacao = '2009-03-06'", true},
    {"residence with street and neighbourhood codes",
     "co_distrito_residencia = '530010001', co_bairro_residencia = '1001', "
     "no_bairro_residencia = 'ASA SUL', co_logradouro_residencia = '1101', "
     "no_logradouro_residencia = 'AVENIDA W3 SUL', nu_residencia = " +
         scrambled("12") + ", ds_complemento_residencia = " + scrambled("BLOCO A") +
         ", nu_cep_residencia = '70390000', nu_ddd_residencia = " + scrambled("61") +
         ", nu_telefone_residencia = " + scrambled("33334444"),
     false},
    {"residence abroad",
     "co_uf_residencia = null, co_municipio_residencia = null, tp_zona_residencia = null, "
     "co_pais_residencia = " +
         argentina,
     false},
    {"residence abroad with number, complement and telephone",
     "co_uf_residencia = null, co_municipio_residencia = null, tp_zona_residencia = null, "
     "co_pais_residencia = " +
         argentina + ", nu_residencia = " + scrambled("1200") + ", ds_complemento_residencia = " +
         scrambled("3 ESQUERDO") + ", nu_ddd_residencia = " + scrambled("11") +
         ", nu_telefone_residencia = " + scrambled("45678901"),
     false},
    {"residence with phone and zone but no CEP",
     "nu_ddd_residencia = " + scrambled("61") +
         ", nu_telefone_residencia = " + scrambled("33334444") + ", tp_zona_residencia = '2'",
     false},
};

struct Case {
    std::string what;
    Record record;
    bool edit; // opened by an EDIT launch, else by its key typed into a new notification
};

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Record& record : records) {
        all.push_back({record.what + " opened by an EDIT launch", record, true});
        all.push_back({record.what + " opened by its key", record, false});
    }
    return all;
}

// A stored record opened, walked through with Tab over each page and saved unchanged comes back
// column for column; only the batch numbers, emptied by every save, differ.
class RoundTrip : public ConclusionTest, public ::testing::WithParamInterface<Case> {
protected:
    void store(const Record& record) {
        db.exec(testsupport::storedNotificationInsert());
        db.exec("update dbkorva.tb_notificacao set " + record.columns);
    }

    QString stored() const { return db.scalar(testsupport::storedNotificationJson()); }

    // Tab from wherever the load left the user: the last field of the notification page saves
    // a record without conclusion, or opens the investigation page, walked to the remarks and
    // saved with Salvar.
    void walkAndSave(TFrmConclusao& f) {
        const auto saved = [&] {
            for (const auto& shown : boxes.shown()) {
                if (shown.kind == common::MessageBoxes::Kind::Informacao) {
                    return true;
                }
            }
            return false;
        };
        for (int step = 0; step < 80 && !saved() && f.focused() != f.DBMemo1; ++step) {
            f.pressKey(QChar(9));
        }
        if (!saved()) {
            f.click(*f.BtBtnSalvar);
        }
    }
};

TEST_P(RoundTrip, ComesBackColumnForColumn) {
    const Case& c = GetParam();
    common::Clock::setFixed(QDateTime(QDate(2009, 3, 12), QTime(10, 0)));
    store(c.record);
    const QString before = stored();

    QStringList questions;
    if (!c.edit) {
        questions << carregar;
        boxes.queueAnswer(true);
        if (!c.record.conclusion) {
            questions << investigar;
            boxes.queueAnswer(false);
        }
    }
    questions << gravada;
    if (!c.record.conclusion) {
        questions << investigar;
        boxes.queueAnswer(false);
    }
    questions << outra;
    boxes.queueAnswer(false);

    TFrmConclusao& f =
        launchConclusion({c.edit ? QStringLiteral("X*EDIT+0-0#A90&530010&0000123&05/03/2009@1")
                                 : notificationtest::appendA90});
    if (!c.edit) {
        f.typeText("123");
        f.setFocus(*f.DBEdtDataNotificacao);
        f.typeText("05032009");
        f.setFocus(*f.EdtNomeMunicipioNotificacao);
        f.pressKey(QChar(9));
    }
    EXPECT_EQ(f.focused(), f.EdtNomePaciente);
    walkAndSave(f);

    EXPECT_EQ(shownTexts(), questions);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(db.scalar("select coalesce(nu_lote_vertical, 'emptied') from dbkorva.tb_notificacao"),
              "emptied");
}

INSTANTIATE_TEST_SUITE_P(StoredRecords, RoundTrip, ::testing::ValuesIn(cases()),
                         testnames::ByWhat{});

} // namespace

} // namespace conclusiontest
