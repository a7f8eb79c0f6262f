#include "SaveTestSupport.h"

#include <QSet>

namespace {

using namespace notificationtest;
using State = data::RecordBuffer::State;

TEST_F(SaveTest, ANewNotificationIsStoredInTheFormsTheOtherProgramsRead) {
    TFrmModelo& f = newNotification();

    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(), QStringList({saved}));
    ASSERT_EQ(storedCount(), "1");
    // Each scrambled character moves by its position plus the text's length, in the alphabet
    // A-Z a-z 0-9; blanks and Ñ stay. ANA ÑU (6): A+1+5 -> H, N+2+5 -> V, A+3+5 -> J, U+6+5 -> g.
    const std::pair<const char*, const char*> columns[] = {
        {"no_nome_paciente", "HVJ Ñg"},
        // MARIA (5): M+5 -> S, A+6 -> H, R+7 -> Z, I+8 -> R, A+9 -> K.
        {"no_nome_mae", "SHZRK"},
        // 12 (2): 1 is position 54, +3 -> 4; 2 is 55, +4 -> 6.
        {"nu_residencia", "46"},
        // CASA 2 (6): C+7 -> J, A+8 -> I, S+9 -> b, A+10 -> K, blank, 2 (55)+11 wraps to E.
        {"ds_complemento_residencia", "JIbK E"},
        {"ds_referencia_residencia", "NULL"},
        // 61 (2): 6 is position 59, +3 -> 9; 1 is 54, +4 -> 5.
        {"nu_ddd_residencia", "95"},
        // 99 (2): 9 is position 62, +3 wraps to C, +4 to D.
        {"nu_telefone_residencia", "CD"},
        {"ds_chave_fonetica", "ANAÑU"},
        {"ds_soundex", "A50000000000000"},
        {"co_cid", "A90"},
        {"nu_notificacao", "0001234"},
        {"dt_notificacao", "2009-03-10"},
        {"co_municipio_notificacao", "530010"},
        {"co_uf_notificacao", "53"},
        {"co_unidade_notificacao", "10001"},
        {"dt_diagnostico_sintoma", "2009-03-08"},
        {"ds_semana_notificacao", "200910"},
        {"ds_semana_sintoma", "200910"},
        {"dt_digitacao", "2009-03-12"},
        {"dt_nascimento", "1980-06-15"},
        {"nu_idade", "4028"},
        {"tp_sexo", "M"},
        {"tp_raca_cor", "1"},
        {"co_uf_residencia", "53"},
        {"co_municipio_residencia", "530010"},
        {"nu_cep_residencia", "70000000"},
        {"co_pais_residencia", "1"},
        {"tp_notificacao", "2"},
        {"tp_sistema", "1"},
        {"tp_fluxo_retorno", "0"},
        {"st_fluxo_retorno_recebido", "2"},
        {"ds_identificador_registro", "530010001"},
        {"nu_lote_vertical", "NULL"},
    };
    for (const auto& [column, expected] : columns) {
        SCOPED_TRACE(column);
        EXPECT_EQ(stored(column), QString::fromUtf8(expected));
    }

    // The record stays on screen, browsing the saved row.
    EXPECT_EQ(dm->ClntDtStNotificacao.state(), State::Browse);
    EXPECT_EQ(dm->ClntDtStNotificacao.changeCount(), 0);
    EXPECT_EQ(f.DBEdtNumeroNotificacao->text(), "0001234");
    EXPECT_EQ(f.EdtNomePaciente->text(), QString::fromUtf8("ANA ÑU"));
    EXPECT_EQ(f.DBEdtNumeroIdade->text(), "028");
    EXPECT_FALSE(f.DBEdtNumeroIdade->isEnabled());
    EXPECT_FALSE(f.DBEdtDescricaoIdade->isEnabled());
    EXPECT_EQ(context.ParamMunicipioNotificacao, "530010");
    EXPECT_EQ(f.record().UltimaUnidade, "10001");
}

TEST_F(SaveTest, TheSaveFoldsTheNameAndDerivesKeysAndAge) {
    const struct {
        const char* typed;
        const char* scrambled;
        const char* key;
        const char* soundex;
    } cases[] = {
        // Trimmed, blanks collapsed and accents folded before anything is derived.
        // MARIA DA SILVA (14): M+1+13 -> b, A+2+13 -> Q, R+3+13 -> i, ... A+14+13 -> c.
        {"  MARÍA  DA SILVA ", "bQiaT YW qhlwc", "MARIASILVA", "M63241000000000"},
        // JOAO (4): J+1+3 -> O, O+2+3 -> U, A+3+3 -> H, O+4+3 -> W.
        {"JOÃO", "OUHW", "JOAO", "J00000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        db.exec("delete from dbkorva.tb_notificacao");
        TFrmModelo& f = newNotification();
        f.EdtNomePaciente->setText(QString::fromUtf8(c.typed));

        f.click(*f.BtBtnSalvar);

        EXPECT_EQ(shownTexts(), QStringList({saved}));
        EXPECT_EQ(stored("no_nome_paciente"), QString::fromUtf8(c.scrambled));
        EXPECT_EQ(stored("ds_chave_fonetica"), QString::fromUtf8(c.key));
        EXPECT_EQ(stored("ds_soundex"), QString::fromUtf8(c.soundex));
    }
}

TEST_F(SaveTest, AnAgeNumberWithoutItsUnitIsRefusedLikeAMissingAge) {
    TFrmModelo& f = newNotification();
    f.DBEdtDataNascimento->setText("");
    f.DBEdtNumeroIdade->setText("7");
    f.DBEdtDescricaoIdade->setText("");

    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(), QStringList({"Atenção: A Data de Nascimento ou a Idade são de "
                                         "preenchimento obrigatório!"}));
    EXPECT_EQ(db.scalar("select count(*) from dbkorva.tb_notificacao"), "0");
}

TEST_F(SaveTest, AnAgeCodeIsDerivedFromTheBirthDateWhenItsNumberIsShort) {
    TFrmModelo& f = newNotification();
    f.DBEdtNumeroIdade->setText("");
    f.DBEdtDescricaoIdade->setText("4");
    f.DBEdtDataNascimento->setText("01/03/2009");

    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(), QStringList({saved}));
    // Seven days old at the first symptoms.
    EXPECT_EQ(f.DBEdtNumeroIdade->text(), "007");
    EXPECT_EQ(f.DBEdtDescricaoIdade->text(), "2");
    EXPECT_EQ(f.record().UnidadeIdadeCalculada, "2");
    EXPECT_EQ(f.record().IdadeCalculada, "7");
    EXPECT_EQ(stored("nu_idade"), "2007");
}

TEST_F(SaveTest, SavingTwiceUpdatesTheRowTheFirstSaveWrote) {
    TFrmModelo& f = newNotification();
    f.click(*f.BtBtnSalvar);
    ASSERT_EQ(shownTexts(), QStringList({saved}));

    common::Clock::setFixed(QDateTime(QDate(2009, 3, 20), QTime(9, 0)));
    f.DBEdtRacaCor->setText("2");
    f.EdtTelefone->setText("");
    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(), QStringList({saved, saved}));
    EXPECT_EQ(storedCount(), "1");
    EXPECT_EQ(stored("tp_raca_cor"), "2");
    // Set once, when the record was new; an emptied mirror keeps its stored text.
    EXPECT_EQ(stored("dt_digitacao"), "2009-03-12");
    EXPECT_EQ(stored("nu_telefone_residencia"), "CD");
    EXPECT_EQ(dm->ClntDtStNotificacao.changeCount(), 0);
}

TEST_F(SaveTest, AStoredNotificationKeepsItsStampsAndLosesItsBatchNumbers) {
    db.exec("insert into dbkorva.tb_notificacao (co_cid, nu_notificacao, dt_notificacao,"
            " co_municipio_notificacao, co_uf_notificacao, co_unidade_notificacao, tp_sexo,"
            " nu_telefone_residencia, dt_digitacao, ds_identificador_registro, tp_sistema,"
            " tp_fluxo_retorno, nu_lote_vertical, nu_lote_horizontal) values ('A90', '0001234',"
            " '2009-03-10', '530010', '53', '10001', 'M', 'XY', '2009-03-11', 'OUTRA', '2', '0',"
            " '0000007', '0000008')");
    TFrmModelo& f = newNotification();
    data::RecordBuffer& n = dm->ClntDtStNotificacao;
    n.close();
    n.setSql({"select * from dbkorva.tb_notificacao where nu_notificacao = '0001234'"});
    n.open();
    FormProbe::record(f).TipoSistema = "2";
    fill(f);
    f.EdtTelefone->setText("");
    ASSERT_EQ(n.state(), State::Edit);

    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(), QStringList({saved}));
    EXPECT_EQ(storedCount(), "1");
    EXPECT_EQ(stored("dt_digitacao"), "2009-03-11");
    EXPECT_EQ(stored("ds_identificador_registro"), "OUTRA");
    EXPECT_EQ(stored("nu_telefone_residencia"), "XY");
    EXPECT_EQ(stored("no_nome_paciente"), QString::fromUtf8("HVJ Ñg"));
    EXPECT_EQ(stored("tp_sistema"), "2");
    EXPECT_EQ(stored("nu_lote_vertical"), "NULL");
    EXPECT_EQ(stored("nu_lote_horizontal"), "NULL");
}

TEST_F(SaveTest, AFailedApplyShowsTheErrorAndKeepsEverythingTypedForTheNextSave) {
    TFrmModelo& f = newNotification();
    f.click(*f.BtBtnSalvar);
    ASSERT_EQ(shownTexts(), QStringList({saved}));
    boxes.clearShown();

    // Another program changes the row after it was read.
    db.exec("update dbkorva.tb_notificacao set nu_cartao_sus = '111' where true");
    f.DBEdtRacaCor->setText("4");
    f.EdtNomeMae->setText("JOANA");
    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(),
              QStringList({"Erro: Erro na Gravação da Notificação\nO registro foi alterado ou "
                           "excluído por outro usuário depois de lido. Cancele e abra a "
                           "notificação novamente."}));
    EXPECT_EQ(stored("tp_raca_cor"), "1");
    // Still being edited, as before the save.
    data::RecordBuffer& n = dm->ClntDtStNotificacao;
    EXPECT_EQ(n.state(), State::Edit);
    EXPECT_EQ(n.text("tp_raca_cor"), "4");
    EXPECT_EQ(f.DBEdtRacaCor->text(), "4");
    EXPECT_EQ(f.EdtNomeMae->text(), "JOANA");

    // Once the row is as it was read, the same change goes through.
    db.exec("update dbkorva.tb_notificacao set nu_cartao_sus = null where true");
    boxes.clearShown();
    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(), QStringList({saved}));
    EXPECT_EQ(stored("tp_raca_cor"), "4");
    // JOANA (5): J+5 -> P, O+6 -> V, A+7 -> I, N+8 -> W, A+9 -> K.
    EXPECT_EQ(stored("no_nome_mae"), "PVIWK");
    EXPECT_EQ(n.changeCount(), 0);
}

// The statements the save sends, without transaction control (its id and bounds included) and
// table descriptions.
QList<data::Connection::Statement> saveStatements(const data::Connection& connection) {
    QList<data::Connection::Statement> statements;
    for (const auto& statement : connection.recorded()) {
        const QString verb = statement.sql.section(QLatin1Char(' '), 0, 0).toUpper();
        if (!QSet<QString>{"BEGIN", "COMMIT", "ROLLBACK", "SAVEPOINT", "RELEASE"}.contains(verb) &&
            !statement.sql.startsWith(QLatin1String("select txid_current(), set_config(")) &&
            !statement.sql.contains(QLatin1String("pg_catalog."))) {
            statements.append(statement);
        }
    }
    return statements;
}

TEST_F(SaveTest, TheSaveRunsOnlyItsOwnStatementsWithEveryValueBound) {
    TFrmModelo& f = newNotification();
    data::Connection& connection = dm->connection();
    connection.startRecording();
    f.click(*f.BtBtnSalvar);
    connection.stopRecording();

    ASSERT_EQ(shownTexts(), QStringList({saved}));
    auto statements = saveStatements(connection);
    ASSERT_EQ(statements.size(), 6);
    // The key, locked against other windows and checked again under the lock.
    EXPECT_EQ(statements[0].sql, "select pg_advisory_xact_lock(hashtextextended($1, 0))");
    EXPECT_EQ(statements[0].params, QList<data::Value>({"A90|0001234|10/03/2009|530010"}));
    EXPECT_EQ(statements[1].sql, "select count(*) from dbkorva.tb_notificacao\n"
                                 "where co_cid = $1\n"
                                 "and nu_notificacao = $2\n"
                                 "and dt_notificacao = $3\n"
                                 "and co_municipio_notificacao = $4");
    EXPECT_EQ(statements[1].params, QList<data::Value>({"A90", "0001234", "2009-03-10", "530010"}));
    statements.remove(0, 2);
    const QString mesmoPaciente = "where ds_chave_fonetica = $1\n"
                                  "and dt_nascimento = $2\n"
                                  "and tp_sexo = $3\n"
                                  "and co_cid = $4\n"
                                  "and (nu_notificacao <> $5\n"
                                  "or dt_notificacao <> $6\n"
                                  "or co_municipio_notificacao <> $7)";
    EXPECT_EQ(statements[0].sql,
              "with desmarcadas as (update dbkorva.tb_notificacao set tp_duplicidade = null\n" +
                  mesmoPaciente +
                  "\nand tp_duplicidade <> '2'\nreturning 1)\n"
                  "select exists (select 1 from dbkorva.tb_notificacao\n" +
                  mesmoPaciente + "\n)");
    EXPECT_EQ(statements[0].params,
              QList<data::Value>({QString::fromUtf8("ANAÑU"), "1980-06-15", "M", "A90", "0001234",
                                  "2009-03-10", "530010"}));
    EXPECT_EQ(statements[1].sql, "select * from dbkorva.tb_notificacao_negativa\n"
                                 "where co_municipio_notificacao = $1\n"
                                 "  and co_unidade_notificacao   = $2\n"
                                 "  and ds_semana_notificacao    = $3");
    EXPECT_EQ(statements[1].params, QList<data::Value>({"530010", "10001", "200910"}));
    EXPECT_EQ(statements[2].sql, "select * from dbkorva.tb_configuracao");
    EXPECT_TRUE(statements[3].sql.startsWith("INSERT INTO \"dbkorva\".\"tb_notificacao\""))
        << statements[3].sql.toStdString();
    // The personal texts leave the program only scrambled.
    EXPECT_TRUE(statements[3].params.contains(QString::fromUtf8("HVJ Ñg")));
    EXPECT_FALSE(statements[3].params.contains(QString::fromUtf8("ANA ÑU")));
}

TEST_F(SaveTest, WithoutABirthDateTheDuplicateSearchHasNoBirthDateLine) {
    TFrmModelo& f = newNotification();
    f.DBEdtDataNascimento->setText("");
    data::Connection& connection = dm->connection();
    connection.startRecording();
    f.click(*f.BtBtnSalvar);
    connection.stopRecording();

    const auto statements = saveStatements(connection);
    const auto duplicates =
        std::find_if(statements.begin(), statements.end(), [](const auto& statement) {
            return statement.sql.startsWith("with desmarcadas as (update dbkorva.tb_notificacao");
        });
    ASSERT_NE(duplicates, statements.end());
    EXPECT_TRUE(duplicates->sql.contains("where ds_chave_fonetica = $1\n"
                                         "and tp_sexo = $2\n"
                                         "and co_cid = $3\n"
                                         "and (nu_notificacao <> $4\n"
                                         "or dt_notificacao <> $5\n"
                                         "or co_municipio_notificacao <> $6)"));
    EXPECT_FALSE(duplicates->sql.contains("dt_nascimento"));
}

TEST_F(SaveTest, NothingIsSavedWhileASelectionGridIsOpen) {
    for (const bool principal : {true, false}) {
        SCOPED_TRACE(principal ? "main grid" : "investigation grid");
        TFrmModelo& f = newNotification();
        (principal ? f.FramSelecionaPrincipal : f.FramSelInvestiga)->setVisible(true);

        f.click(*f.BtBtnSalvar);

        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_EQ(storedCount(), "0");
        EXPECT_EQ(dm->OperacaoAtual, "");
    }
}

} // namespace
