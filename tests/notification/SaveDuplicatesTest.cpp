#include "SaveTestSupport.h"

namespace {

using namespace notificationtest;

const QString possibleDuplicate =
    QStringLiteral("Informação: Pode ser uma possível duplicidade de Registros");
const QString negativeExcluded =
    QStringLiteral("Informação: Existe notificação negativa cadastrada nesta semana "
                   "epidemiológica. Ela será agora excluída!");

class SaveSideEffects : public SaveTest {
protected:
    // Another notification of the patient ANA ÑU (phonetic key ANAÑU).
    void storeOther(const QString& numero, const QString& cid, const QString& nascimento,
                    const QString& sexo, const QString& duplicidade) {
        db.exec("insert into dbkorva.tb_notificacao (co_cid, nu_notificacao, dt_notificacao,"
                " co_municipio_notificacao, ds_chave_fonetica, dt_nascimento, tp_sexo,"
                " tp_duplicidade) values ('" +
                cid + "', '" + numero + "', '2009-02-01', '530010', 'ANAÑU', '" + nascimento +
                "', '" + sexo + "', " + duplicidade + ")");
    }

    QString duplicidade(const QString& numero) const {
        return db.scalar("select coalesce(tp_duplicidade, 'NULL') from dbkorva.tb_notificacao"
                         " where nu_notificacao = '" +
                         numero + "'");
    }

    // The row's version: it changes whenever the row is written, even to the same values.
    QString version(const QString& numero) const {
        return db.scalar("select xmin::text from dbkorva.tb_notificacao where nu_notificacao = '" +
                         numero + "'");
    }

    void storeNegative(const QString& numero, const QString& semana) {
        db.exec("insert into dbkorva.tb_notificacao_negativa (co_municipio_notificacao,"
                " co_unidade_notificacao, nu_notificacao, dt_notificacao, ds_semana_notificacao)"
                " values ('530010', 10001, '" +
                numero + "', '2009-03-09', '" + semana + "')");
    }

    QString negatives() const {
        return db.scalar("select coalesce(string_agg(nu_notificacao, ',' order by"
                         " nu_notificacao), '') from dbkorva.tb_notificacao_negativa");
    }

    QString exclusions() const {
        return db.scalar(
            "select coalesce(string_agg(concat_ws('|', co_municipio_notificacao,"
            " co_unidade_notificacao, nu_notificacao, dt_notificacao, dt_exclusao,"
            " coalesce(nu_lote_vertical, 'NULL'), coalesce(nu_lote_horizontal, 'NULL')), ','),"
            " '') from dbkorva.tb_notificacao_exclusao_neg");
    }
};

TEST_F(SaveSideEffects, PossibleDuplicatesLoseTheirMarkExceptThoseNotCounted) {
    storeOther("0000001", "A90", "1980-06-15", "M", "'1'");
    storeOther("0000002", "A90", "1980-06-15", "M", "'2'");
    storeOther("0000003", "A90", "1980-06-15", "M", "null");
    storeOther("0000004", "A92.0", "1980-06-15", "M", "'1'");
    storeOther("0000005", "A90", "1981-01-01", "M", "'1'");
    storeOther("0000006", "A90", "1980-06-15", "F", "'1'");
    const QString notCounted = version("0000002");
    const QString unmarked = version("0000003");
    TFrmModelo& f = newNotification();

    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(), QStringList({possibleDuplicate, saved}));
    // Rows that keep their mark, or have none, are not written at all.
    EXPECT_EQ(version("0000002"), notCounted);
    EXPECT_EQ(version("0000003"), unmarked);
    const std::pair<const char*, const char*> marks[] = {
        {"0000001", "NULL"},
        {"0000002", "2"},
        {"0000003", "NULL"},
        // Another disease, another birth date, another sex: not the same case.
        {"0000004", "1"},
        {"0000005", "1"},
        {"0000006", "1"},
    };
    for (const auto& [numero, mark] : marks) {
        SCOPED_TRACE(numero);
        EXPECT_EQ(duplicidade(numero), mark);
    }
    EXPECT_FALSE(dm->ClntDtStSeleciona.isActive());
}

TEST_F(SaveSideEffects, ACommonNameCostsOneStatementHoweverManyDuplicatesItHas) {
    for (int i = 1; i <= 40; ++i) {
        storeOther(QStringLiteral("%1").arg(i, 7, 10, QLatin1Char('0')), "A90", "1980-06-15", "M",
                   i % 3 == 0 ? "'2'" : (i % 3 == 1 ? "'1'" : "null"));
    }
    TFrmModelo& f = newNotification();
    data::Connection& connection = dm->connection();
    connection.startRecording();
    f.click(*f.BtBtnSalvar);
    connection.stopRecording();

    EXPECT_EQ(shownTexts(), QStringList({possibleDuplicate, saved}));
    qsizetype duplicateStatements = 0;
    for (const auto& statement : connection.recorded()) {
        duplicateStatements += statement.sql.contains(QLatin1String("ds_chave_fonetica ="));
    }
    EXPECT_EQ(duplicateStatements, 1);
    EXPECT_EQ(db.scalar("select string_agg(coalesce(tp_duplicidade, 'NULL'), ',' order by"
                        " tp_duplicidade) from (select distinct tp_duplicidade from"
                        " dbkorva.tb_notificacao where nu_notificacao <> '0001234') d"),
              "2,NULL");
}

TEST_F(SaveSideEffects, WithoutABirthDateEveryBirthDateMatches) {
    storeOther("0000005", "A90", "1981-01-01", "M", "'1'");
    TFrmModelo& f = newNotification();
    f.DBEdtDataNascimento->setText("");

    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(), QStringList({possibleDuplicate, saved}));
    EXPECT_EQ(duplicidade("0000005"), "NULL");
}

TEST_F(SaveSideEffects, TheRecordNeverMatchesItselfWhenSavedAgain) {
    TFrmModelo& f = newNotification();
    f.click(*f.BtBtnSalvar);
    f.DBEdtRacaCor->setText("2");
    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(), QStringList({saved, saved}));
}

TEST_F(SaveSideEffects, TheUnitsNegativeNotificationOfTheWeekIsExcludedForNationalAndState) {
    const struct {
        const char* disease;
        bool excluded;
    } cases[] = {{"A90", true}, {"B01.9", true}, {"N48.5", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.disease);
        for (const char* table :
             {"tb_notificacao", "tb_notificacao_negativa", "tb_notificacao_exclusao_neg"}) {
            db.exec(QStringLiteral("delete from dbkorva.") + table);
        }
        storeNegative("0000091", "200910");
        storeNegative("0000092", "200909");
        TFrmModelo& f = newNotification(QString::fromUtf8(c.disease));

        f.click(*f.BtBtnSalvar);

        if (c.excluded) {
            EXPECT_EQ(shownTexts(), QStringList({negativeExcluded, saved}));
            EXPECT_EQ(negatives(), "0000092");
            EXPECT_EQ(exclusions(), "530010|10001|0000091|2009-03-09|2009-03-12|NULL|NULL");
        } else {
            EXPECT_EQ(shownTexts(), QStringList({saved}));
            EXPECT_EQ(negatives(), "0000091,0000092");
            EXPECT_EQ(exclusions(), "");
        }
        EXPECT_EQ(storedCount(), "1");
    }
}

TEST_F(SaveSideEffects, AnExclusionAlreadySentIsRenewedForTheNextTransfer) {
    storeNegative("0000091", "200910");
    db.exec("insert into dbkorva.tb_notificacao_exclusao_neg (co_municipio_notificacao,"
            " co_unidade_notificacao, nu_notificacao, dt_notificacao, dt_exclusao,"
            " nu_lote_vertical, nu_lote_horizontal) values ('530010', 10001, '0000091',"
            " '2009-03-09', '2009-03-10', '0000003', '0000004')");
    TFrmModelo& f = newNotification();

    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(), QStringList({negativeExcluded, saved}));
    EXPECT_EQ(negatives(), "");
    EXPECT_EQ(exclusions(), "530010|10001|0000091|2009-03-09|2009-03-12|NULL|NULL");
}

// The negative notification's deletion matches no row: no exclusion is recorded for it and
// nothing else is written.
TEST_F(SaveSideEffects, ANegativeNotificationThatCannotBeDeletedFailsTheWholeSave) {
    storeOther("0000001", "A90", "1980-06-15", "M", "'1'");
    storeNegative("0000091", "200910");
    db.exec("create rule keep_negatives as on delete to dbkorva.tb_notificacao_negativa"
            " do instead nothing");
    TFrmModelo& f = newNotification();

    f.click(*f.BtBtnSalvar);

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(shownTexts()[0].startsWith("Erro: Erro na Gravação da Notificação\nO registro "
                                           "foi alterado ou excluído por outro usuário"))
        << shownTexts()[0].toStdString();
    EXPECT_EQ(negatives(), "0000091");
    EXPECT_EQ(exclusions(), "");
    EXPECT_EQ(duplicidade("0000001"), "1");
    EXPECT_EQ(storedCount(), "1");
}

// The notification's INSERT fails after the duplicates were un-marked and the negative
// notification excluded: all of it is undone, the user hears only of the failure, and the next
// Salvar, once the cause is gone, does everything.
TEST_F(SaveSideEffects, ASaveThatFailsAtItsLastWriteLeavesTheDatabaseAsItWas) {
    const struct {
        const char* name;
        const char* body;
        const char* reason;
    } cases[] = {
        {"disk full", "raise exception 'could not extend file' using errcode = '53100';",
         "Não há espaço em disco no servidor do banco de dados."},
        {"session killed", "perform pg_terminate_backend(pg_backend_pid()); return new;",
         "A conexão com o banco de dados foi perdida. Verifique o servidor e tente novamente."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db.exec("delete from dbkorva.tb_notificacao");
        db.exec("delete from dbkorva.tb_notificacao_negativa");
        db.exec("delete from dbkorva.tb_notificacao_exclusao_neg");
        storeOther("0000001", "A90", "1980-06-15", "M", "'1'");
        storeNegative("0000091", "200910");
        TFrmModelo& f = newNotification();
        db.exec(QString("create function refuse_insert() returns trigger language plpgsql as"
                        " $$ begin %1 end $$")
                    .arg(c.body));
        db.exec("create trigger refuse_insert before insert on dbkorva.tb_notificacao"
                " for each row execute function refuse_insert()");

        f.click(*f.BtBtnSalvar);

        EXPECT_EQ(shownTexts(),
                  QStringList({QString("Erro: Erro na Gravação da Notificação\n") + c.reason}));
        EXPECT_EQ(duplicidade("0000001"), "1");
        EXPECT_EQ(negatives(), "0000091");
        EXPECT_EQ(exclusions(), "");
        EXPECT_EQ(storedCount(), "1");
        EXPECT_EQ(dm->ClntDtStNotificacao.state(), data::RecordBuffer::State::Insert);
        EXPECT_EQ(f.EdtNomePaciente->text(), QString::fromUtf8("ANA ÑU"));

        db.exec("drop function refuse_insert() cascade");
        boxes.clearShown();
        f.click(*f.BtBtnSalvar);

        EXPECT_EQ(shownTexts(), QStringList({possibleDuplicate, negativeExcluded, saved}));
        EXPECT_EQ(duplicidade("0000001"), "NULL");
        EXPECT_EQ(negatives(), "");
        EXPECT_EQ(exclusions(), "530010|10001|0000091|2009-03-09|2009-03-12|NULL|NULL");
        EXPECT_EQ(stored("no_nome_paciente"), QString::fromUtf8("HVJ Ñg"));
        EXPECT_EQ(dm->ClntDtStNotificacao.state(), data::RecordBuffer::State::Browse);
    }
}

} // namespace
