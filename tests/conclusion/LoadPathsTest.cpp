#include "ConclusionTestSupport.h"
#include "common/Scrambler.h"

namespace conclusiontest {

namespace {

const QString carregar =
    QStringLiteral("Confirmação: Notificação já cadastrada. Deseja carregá-la?");
const QString investigar = QStringLiteral("Confirmação: Deseja fazer a investigação do caso?");

// The four ways a stored notification reaches the page. The conclusion form's municipality exit
// and grid exit build on TFrmModelo's, which run the key check and the load: each question is
// asked once, and the conclusion is brought onto the page once (one lookup of its federal unit
// of infection, "33").
class LoadPaths : public ConclusionTest {
protected:
    void storeNotification(bool withConclusion) {
        db.exec("insert into dbkorva.tb_notificacao (co_cid, nu_notificacao, dt_notificacao,"
                " co_municipio_notificacao, co_uf_notificacao, co_unidade_notificacao,"
                " no_nome_paciente, tp_sexo,"
                " tp_raca_cor, dt_nascimento, nu_idade, dt_diagnostico_sintoma, co_uf_residencia,"
                " co_municipio_residencia, co_pais_residencia, tp_zona_residencia,"
                " tp_fluxo_retorno) values ('A90', '0000123', '2009-03-05', '530010', '53',"
                " '10001', '" +
                common::Criptografa("JOAO DA SILVA") +
                "', 'M', '1', '1979-03-01', '4030', '2009-03-01', '53', '530010', '1',"
                " '1', '0')");
        if (withConclusion) {
            db.exec("update dbkorva.tb_notificacao set dt_investigacao = '2009-03-06',"
                    " tp_classificacao_final = '1', tp_autoctone_residencia = '2',"
                    " co_uf_infeccao = '33', co_pais_infeccao = '1',"
                    " co_municipio_infeccao = '330455'");
        }
    }

    // The user types the key of the stored notification and leaves the municipality.
    void typeTheKey(TFrmConclusao& f) {
        f.typeText("123");
        f.setFocus(*f.DBEdtDataNotificacao);
        f.typeText("05032009");
        f.setFocus(*f.EdtNomeMunicipioNotificacao);
        f.pressKey(QChar(9));
    }

    int lookupsOfTheUFOfInfection() const {
        int count = 0;
        for (const data::Connection::Statement& statement :
             conexao->SQLCnctnKorvaNet().recorded()) {
            if (statement.sql.contains("from dbgeral.tb_uf") &&
                statement.params.contains(data::Value(QStringLiteral("33")))) {
                ++count;
            }
        }
        return count;
    }
};

TEST_F(LoadPaths, EachQuestionOnceAndTheConclusionOnce) {
    struct Case {
        const char* name;
        bool edit;
        bool withConclusion;
        QStringList questions;
        int conclusionLookups;
        bool investigationTab;
        bool investigating;
        bool onInvestigationPage;
    };
    const Case cases[] = {
        {"append without conclusion", false, false, {carregar, investigar}, 0, true, true, true},
        {"append with conclusion", false, true, {carregar}, 1, true, true, false},
        {"edit without conclusion", true, false, {}, 0, false, false, false},
        {"edit with conclusion", true, true, {}, 1, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each launch starts as a fresh process would, without the record of the case before.
        dm->ClntDtStNotificacao.cancel();
        dm->ClntDtStNotificacao.close();
        db.exec("delete from dbkorva.tb_notificacao");
        storeNotification(c.withConclusion);
        boxes.clearShown();
        for (int i = 0; i < c.questions.size(); ++i) {
            boxes.queueAnswer(true);
        }
        conexao->SQLCnctnKorvaNet().startRecording();
        TFrmConclusao& f = launchConclusion(
            {c.edit ? "X*EDIT+0-0#A90&530010&0000123&05/03/2009@1" : notificationtest::appendA90});
        if (!c.edit) {
            typeTheKey(f);
        }
        EXPECT_EQ(shownTexts(), c.questions);
        EXPECT_EQ(lookupsOfTheUFOfInfection(), c.conclusionLookups);
        EXPECT_EQ(f.TabSheet2->isTabVisible(), c.investigationTab);
        EXPECT_EQ(f.record().ModoInvestigacao, c.investigating);
        EXPECT_EQ(f.PageControl1->activePage() == f.TabSheet2, c.onInvestigationPage);
        EXPECT_FALSE(f.record().CarregandoRegistro);
        EXPECT_EQ(dm->ClntDtStNotificacao.state(), data::RecordBuffer::State::Edit);
    }
}

} // namespace

} // namespace conclusiontest
