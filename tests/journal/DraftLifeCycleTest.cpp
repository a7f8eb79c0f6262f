#include "CaseNames.h"
#include "ProgramRun.h"
#include "journal/Draft.h"

#include <QFile>

namespace {

// A notification typed up to the address, its last field left.
const QString typedUpToTheAddress = QStringLiteral(R"(today 10/03/2009
launch X*APPEND+0-0#A90&&&@1
type 4567
focus DBEdtDataNotificacao
type 09032009
focus EdtNomeUnidadeNotificacao
type HOSPITAL REGIONAL DO GAMA
key Enter
focus DBEdtDataSintomas
type 05032009
focus EdtNomePaciente
type maria das dores
focus DBEdtDataNascimento
type 01031979
focus DBEdtSexo
type F
focus DBEdtGestante
type 5
focus DBEdtRacaCor
type 1
focus EdtUFResidencia
type DF
focus EdtNomeMunicipioResidencia
type BRASILIA
key Tab
expect no-message
)");

const QString offered =
    QStringLiteral("Confirmação: Existe uma ficha digitada que não foi gravada (Notificação "
                   "0004567, MARIA DAS DORES). Deseja recuperá-la?");

using Journal = testsupport::ProgramRun;

struct Ending {
    const char* what;
    const char* lines;
    bool draftLeft;
};

class DraftLifeCycle : public Journal, public ::testing::WithParamInterface<Ending> {};

TEST_P(DraftLifeCycle, OnlyARunThatDidNotEndLeavesItsDraft) {
    ASSERT_EQ(run(typedUpToTheAddress), 0) << output.toStdString();
    ASSERT_TRUE(QFile::exists(draftOf("A90"))) << "typing keeps a draft";
    EXPECT_EQ(run(QString::fromUtf8(GetParam().lines)), 0) << output.toStdString();
    EXPECT_EQ(QFile::exists(draftOf("A90")), GetParam().draftLeft);
}

const Ending endings[] = {
    {"saved, investigation following",
     "focus DBEdtZona\ntype 1\nanswer yes\nkey Tab\n"
     "expect page TabSheet2\nexpect running",
     false},
    {"saved, next notification typed",
     "focus DBEdtZona\ntype 1\nanswer no\nanswer yes\nkey Tab\n"
     "type 4568\nkey Tab\nexpect running",
     true},
    {"cancelled", "click BtBtnCancelar\nexpect running", false},
    {"cancelled, new one started", "click BtBtnCancelar\nfocus EdtNomePaciente\nexpect running",
     false},
    {"deleted after saving",
     "focus DBEdtZona\ntype 1\nanswer yes\nkey Tab\nfocus DBdtDataEncerramento\n"
     "answer yes\nclick BtBtnExcluir\nexpect terminated",
     false},
    {"declined at Sair", "answer no\nclick BtBtnSair\nexpect terminated", false},
    {"saved at Sair", "answer yes\nclick BtBtnSair\nexpect terminated", false},
    {"closed from the title bar, declined", "answer no\nclose\nexpect terminated", false},
    {"killed while typing", "focus EdtNomeMae\ntype ana\nkey Tab\nexpect running", true},
    {"killed while typing the conclusion",
     "focus DBEdtZona\ntype 1\nanswer yes\nkey Tab\ntype 10032009\nkey Tab\nexpect running", true},
};

INSTANTIATE_TEST_SUITE_P(Endings, DraftLifeCycle, ::testing::ValuesIn(endings),
                         testnames::ByWhat());

TEST_F(Journal, NoAtTheOfferDiscardsTheDraft) {
    ASSERT_EQ(run(typedUpToTheAddress), 0) << output.toStdString();
    ASSERT_EQ(restart("answer no\nlaunch X*APPEND+0-0#A90&&&@1\nexpect message " + offered +
                      " -> Não\nexpect text EdtNomePaciente \nexpect no-message"),
              0)
        << output.toStdString();
    EXPECT_FALSE(QFile::exists(draftOf("A90")));
}

TEST_F(Journal, ADraftOfAnotherDiseaseIsNotOffered) {
    ASSERT_EQ(run(typedUpToTheAddress), 0) << output.toStdString();
    ASSERT_EQ(
        restart("launch X*APPEND+0-0#B01.9&&&@1\nexpect no-message\n"
                "answer no\nclick BtBtnSair\n"
                "expect message Confirmação: Deseja salvar a ficha? -> Não\nexpect terminated"),
        0)
        << output.toStdString();
    EXPECT_TRUE(QFile::exists(draftOf("A90")));
    EXPECT_EQ(restart("answer yes\nlaunch X*APPEND+0-0#A90&&&@1\nexpect message " + offered +
                      "\nexpect text EdtNomePaciente MARIA DAS DORES"),
              0)
        << output.toStdString();
}

TEST_F(Journal, AnEditLaunchOfAnotherNotificationKeepsTheDraftForTheNextAppend) {
    ASSERT_EQ(run(typedUpToTheAddress), 0) << output.toStdString();
    ASSERT_EQ(restart("sql insert into dbkorva.tb_notificacao (co_cid, nu_notificacao, "
                      "dt_notificacao, co_municipio_notificacao, tp_fluxo_retorno) values ('A90', "
                      "'0000042', '2009-03-01', '530010', '0')\n"
                      "launch X*EDIT+0-0#A90&530010&0000042&01/03/2009@1\n"
                      "expect text DBEdtNumeroNotificacao 0000042\n"
                      "focus DBEdtRacaCor\ntype 2\nkey Tab\n"
                      "answer no\nclick BtBtnSair\nexpect terminated"),
              0)
        << output.toStdString();
    ASSERT_TRUE(QFile::exists(draftOf("A90")));
    EXPECT_EQ(restart("answer yes\nlaunch X*APPEND+0-0#A90&&&@1\nexpect message " + offered +
                      "\nexpect text DBEdtRacaCor 1"),
              0)
        << output.toStdString();
}

TEST_F(Journal, AConclusionTypedAfterTheSaveComesBackOnTheStoredNotification) {
    ASSERT_EQ(run(typedUpToTheAddress + "focus DBEdtZona\ntype 1\nanswer yes\nkey Tab\n"
                                        "type 10032009\nkey Tab\ntype 2\nkey Tab\n"
                                        "expect page TabSheet2\nexpect running"),
              0)
        << output.toStdString();
    ASSERT_EQ(restart("answer yes\nlaunch X*APPEND+0-0#A90&&&@1\nexpect message " + offered +
                      " -> Sim\nexpect no-message\nexpect page TabSheet2\n"
                      "expect tab TabSheet2 shown\nexpect text EdtNomePaciente MARIA DAS DORES\n"
                      "expect text DBdtDataInvestigacao 10/03/2009\n"
                      "expect text DBdtClassificacaoFinal 2\n"
                      "answer no\nclick BtBtnSalvar\n"
                      "expect message Informação: Gravação da Notificação realizada com sucesso.\n"
                      "expect message Confirmação: Deseja incluir uma nova notificação deste "
                      "agravo? -> Não\nexpect no-message\nexpect terminated\n"
                      "expect sql select count(*) from dbkorva.tb_notificacao => 1\n"
                      "expect sql select tp_classificacao_final from dbkorva.tb_notificacao => 2"),
              0)
        << output.toStdString();
    EXPECT_FALSE(QFile::exists(draftOf("A90")));
}

TEST_F(Journal, AnUnreadableDraftIsSetAsideAndTheStartGoesOn) {
    ASSERT_EQ(run(typedUpToTheAddress), 0) << output.toStdString();
    QFile draft(draftOf("A90"));
    ASSERT_TRUE(draft.open(QIODevice::ReadWrite));
    const QByteArray whole = draft.readAll();
    ASSERT_TRUE(journal::fromJson(whole).has_value());
    draft.resize(whole.size() / 2);
    draft.close();

    ASSERT_EQ(restart("launch X*APPEND+0-0#A90&&&@1\nexpect message Atenção: A ficha digitada "
                      "guardada em " +
                      draftOf("A90") + " não pôde ser lida e foi guardada à parte em " +
                      draftOf("A90") +
                      ".unreadable-…\nexpect no-message\nexpect running\n"
                      "expect focus DBEdtNumeroNotificacao"),
              0)
        << output.toStdString();
    EXPECT_FALSE(QFile::exists(draftOf("A90")));
    const QStringList aside =
        QDir(journal.path()).entryList({QStringLiteral("draft-A90.json.unreadable-*")});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QDir(journal.path()).filePath(aside.first()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), whole.left(whole.size() / 2)) << "set aside as it was";

    // Typing keeps drafts again.
    ASSERT_EQ(run("type 1\nkey Tab"), 0) << output.toStdString();
    EXPECT_TRUE(QFile::exists(draftOf("A90")));
}

TEST(DraftFormat, ReadsBackWhatItWritesAndRefusesAnotherVersion) {
    journal::Draft draft;
    draft.disease = "A90";
    draft.stored = true;
    draft.investigation = true;
    draft.page = "TabSheet2";
    draft.shownTabs = {"TabSheet1", "TabSheet2"};
    draft.record = {{"nu_notificacao", "0004567"}, {"tp_sexo", ""}};
    draft.fields = {{"EdtNomePaciente", "xyz"}};
    draft.disabledFields = {"DBEdtNumeroIdade"};
    const QByteArray bytes = journal::toJson(draft);
    EXPECT_EQ(journal::fromJson(bytes), draft);

    QByteArray otherVersion = bytes;
    otherVersion.replace("\"version\": 1", "\"version\": 2");
    ASSERT_NE(otherVersion, bytes);
    EXPECT_FALSE(journal::fromJson(otherVersion).has_value());
    EXPECT_FALSE(journal::fromJson(QByteArray()).has_value());
    EXPECT_FALSE(journal::fromJson("[]").has_value());
}

} // namespace
