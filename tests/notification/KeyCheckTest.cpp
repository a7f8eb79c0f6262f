#include "PlaceTestSupport.h"

namespace {

using namespace notificationtest;

const QString loadQuestion = "Confirmação: Notificação já cadastrada. Deseja carregá-la?";

class NumberField : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        f = &launch({appendA90});
        ASSERT_EQ(f->focused(), f->DBEdtNumeroNotificacao);
    }
    TFrmModelo* f = nullptr;
};

TEST_F(NumberField, LeavingIt) {
    struct Case {
        QString text;
        bool saindo;
        QString after;
        QStringList messages;
    };
    const Case cases[] = {
        {"123", false, "0000123", {}},
        {"1234567", false, "1234567", {}},
        {"", false, "", {"Atenção: O Número da Notificação é de preenchimento obrigatório!"}},
        {"", true, "", {}},
        {"12 3", false, "12 3", {"Atenção: Deve ser um valor numérico!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        boxes.clearShown();
        FormProbe::Saindo(*f) = c.saindo;
        ASSERT_TRUE(f->setFocus(*f->DBEdtNumeroNotificacao));
        f->DBEdtNumeroNotificacao->setText(c.text);
        f->setFocus(*f->EdtUFNotificacao);
        EXPECT_EQ(f->DBEdtNumeroNotificacao->text(), c.after);
        EXPECT_EQ(shownTexts(), c.messages);
        EXPECT_EQ(f->focused(),
                  c.messages.isEmpty() ? f->EdtUFNotificacao : f->DBEdtNumeroNotificacao);
        if (!c.messages.isEmpty()) {
            f->DBEdtNumeroNotificacao->setText("1");
            f->setFocus(*f->EdtUFNotificacao);
        }
    }
    EXPECT_EQ(dm->ClntDtStNotificacao.text("nu_notificacao"), "0000001");
}

TEST_F(NumberField, TakesDigitsOnly) {
    f->typeText("12A3");
    EXPECT_EQ(f->DBEdtNumeroNotificacao->text(), "123");
    EXPECT_EQ(shownTexts(), QStringList({"Atenção: O campo só recebe valores numéricos!"}));
}

class KeyCheck : public PlaceTest {
protected:
    // The key 0000123, 05/03/2009, Brasília on screen, as typed.
    void typeKey() { f->DBEdtDataNotificacao->setText("05/03/2009"); }

    // A launch with this argument, the key typed and the focus in the UF of notification.
    void relaunch(const QString& argument) {
        f = &launch({argument});
        f->typeText("123");
        ASSERT_TRUE(f->setFocus(*f->EdtUFNotificacao));
        typeKey();
        boxes.clearShown();
    }

    // The lock that follows every completed check: with access level 9 it makes the fields
    // read-only.
    bool lockRan() const { return f->EdtNomePaciente->isReadOnly(); }
};

TEST_F(KeyCheck, NoStoredKeyLeavesTheTypedRecordAndDecidesTheLock) {
    relaunch("X*APPEND+0-0#A90&&&@9");
    f->EdtNomePaciente->setText("JOAO");
    f->VerificaChaveNotificacao();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(dm->ClntDtStNotificacao.state(), data::RecordBuffer::State::Insert);
    EXPECT_EQ(f->DBEdtNumeroNotificacao->text(), "0000123");
    EXPECT_EQ(f->EdtNomePaciente->text(), "JOAO");
    EXPECT_TRUE(lockRan());
}

TEST_F(KeyCheck, AnIncompleteKeyIsNotLookedUp) {
    relaunch("X*APPEND+0-0#A90&&&@9");
    store();
    f->DBEdtDataNotificacao->setText(QString());
    EXPECT_TRUE(statementsOf([&] { f->VerificaChaveNotificacao(); }).isEmpty());
    EXPECT_FALSE(lockRan());
}

TEST_F(KeyCheck, AStoredKeyIsOfferedAndLoadedOnYes) {
    // A Brazilian residence, which the country rule of the load accepts silently.
    store("no_nome_paciente, co_pais_residencia, co_uf_residencia",
          literal(common::Criptografa("MARIA")) + ", '1', '53'");
    typeKey();
    boxes.queueAnswer(true);
    f->VerificaChaveNotificacao();
    EXPECT_EQ(shownTexts(), QStringList({loadQuestion}));
    EXPECT_EQ(dm->ClntDtStNotificacao.state(), data::RecordBuffer::State::Edit);
    EXPECT_EQ(f->EdtNomePaciente->text(), "MARIA");
    EXPECT_TRUE(record().CarregandoRegistro);
    EXPECT_FALSE(f->DBEdtNumeroNotificacao->isEnabled());
}

TEST_F(KeyCheck, AStoredKeyRefusedStartsANewNotification) {
    store();
    typeKey();
    f->EdtNomePaciente->setText("JOAO");
    boxes.queueAnswer(false);
    f->VerificaChaveNotificacao();
    EXPECT_EQ(shownTexts(), QStringList({loadQuestion}));
    EXPECT_EQ(dm->ClntDtStNotificacao.state(), data::RecordBuffer::State::Insert);
    EXPECT_EQ(f->DBEdtNumeroNotificacao->text(), "");
    EXPECT_EQ(f->EdtNomePaciente->text(), "");
    EXPECT_FALSE(record().CarregandoRegistro);
    EXPECT_EQ(f->focused(), f->DBEdtNumeroNotificacao);
}

TEST_F(KeyCheck, AnEditLaunchLoadsWithoutAQuestion) {
    store("co_pais_residencia, co_uf_residencia", "'1', '53'");
    typeKey();
    context.ModoOperacao = "EDIT";
    f->VerificaChaveNotificacao();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(dm->ClntDtStNotificacao.state(), data::RecordBuffer::State::Edit);
    EXPECT_EQ(f->focused(), f->EdtNomePaciente);
}

TEST_F(KeyCheck, AKeyOfAnOutbreakIsRefused) {
    relaunch("X*APPEND+0-0#A90&&&@9");
    store("tp_notificacao", "'3'");
    f->VerificaChaveNotificacao();
    EXPECT_EQ(shownTexts(), QStringList({"Atenção: Notificação já registrada em Surto."}));
    EXPECT_TRUE(FormProbe::ChaveEmSurto());
    EXPECT_EQ(f->DBEdtNumeroNotificacao->text(), "");
    EXPECT_EQ(f->DBEdtDataNotificacao->text(), "");
    EXPECT_TRUE(dm->ClntDtStNotificacao.isNull("nu_notificacao"));
    EXPECT_TRUE(dm->ClntDtStNotificacao.isNull("dt_notificacao"));
    EXPECT_FALSE(lockRan());

    // The unit cannot be reached: the user goes back to the number.
    f->setFocus(*f->EdtNomeUnidadeNotificacao);
    EXPECT_EQ(f->focused(), f->DBEdtNumeroNotificacao);
}

TEST_F(KeyCheck, HivAidsChildAndAdultRecordsDoNotMix) {
    struct Case {
        QString program;
        QString stored;
        QString message;
    };
    const QString crianca = "Atenção: Já existe notificação para AIDS CRIANÇA com estas mesmas "
                            "chaves. Redigite o caso com chaves diferentes";
    const QString adulto = "Atenção: Já existe notificação para AIDS ADULTO com estas mesmas "
                           "chaves. Redigite o caso com chaves diferentes";
    const Case cases[] = {
        // The adult program refuses a child record and offers an adult one.
        {"/opt/korva/BRUMEXA.EXE", "1", crianca},
        {"/opt/korva/brumexa", "2", loadQuestion},
        {"/opt/korva/Brumexa.exe", "2", loadQuestion},
        // Any other name is the child program.
        {"/opt/korva/brumexac", "2", adulto},
        {"/opt/korva/brumexac", "1", loadQuestion},
        {"", "2", adulto},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.program + " " + c.stored).toStdString());
        db.exec("delete from dbkorva.tb_notificacao");
        store("tp_suspeita", "'" + c.stored + "'", "B24");
        relaunch("X*APPEND+0-0#B24&&&@1");
        FormProbe::ArquivoExecutavel(*f) = c.program;
        boxes.queueAnswer(false);
        f->VerificaChaveNotificacao();
        EXPECT_EQ(shownTexts(), QStringList({c.message}));
        if (c.message != loadQuestion) {
            EXPECT_EQ(f->DBEdtNumeroNotificacao->text(), "");
            EXPECT_EQ(f->DBEdtDataNotificacao->text(), "");
            EXPECT_EQ(f->focused(), f->DBEdtNumeroNotificacao);
        }
    }
}

TEST_F(KeyCheck, TheAdultVariantLoadsOnlyAdultRecords) {
    store("tp_suspeita, no_nome_paciente", "'2', " + literal(common::Criptografa("ADULTO")), "B24");
    relaunch("X*APPEND+0-0#B24&&&@1");
    FormProbe::ArquivoExecutavel(*f) = "brumexa.exe";
    boxes.queueAnswer(true);
    const auto statements = statementsOf([&] { f->VerificaChaveNotificacao(); });
    ASSERT_GE(statements.size(), 2);
    EXPECT_TRUE(statements[1].sql.endsWith("\nand tp_suspeita = '2'"))
        << statements[1].sql.toStdString();
    EXPECT_EQ(f->EdtNomePaciente->text(), "ADULTO");
}

} // namespace
