#include "SaveTestSupport.h"
#include "data/Connection.h"

#include <future>
#include <thread>

namespace {

using namespace notificationtest;
using State = data::RecordBuffer::State;

const QString keyTaken = QStringLiteral("Erro: Erro na Gravação da Notificação\nEsta notificação "
                                        "foi cadastrada por outro usuário enquanto era digitada.");

QString anotherWindowsInsert() {
    return "insert into dbkorva.tb_notificacao (co_cid, nu_notificacao, dt_notificacao,"
           " co_municipio_notificacao, tp_sexo) values ('A90', '0001234', '2009-03-10',"
           " '530010', 'F')";
}

TEST_F(SaveTest, ANewNotificationWhoseKeyWasStoredMeanwhileIsNotStoredAgain) {
    TFrmModelo& f = newNotification();
    db.exec(anotherWindowsInsert());

    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(), QStringList({keyTaken}));
    EXPECT_EQ(storedCount(), "1");
    EXPECT_EQ(stored("tp_sexo"), "F");
    EXPECT_EQ(dm->ClntDtStNotificacao.state(), State::Insert);
}

// Another window saves the same new key at the same moment: it holds the key's lock and has
// written its row, but not yet committed. This save waits for it, then finds the key taken.
TEST_F(SaveTest, TwoWindowsSavingOneNewKeyStoreItOnce) {
    TFrmModelo& f = newNotification();
    std::promise<void> written;
    std::thread other([&] {
        auto connection =
            data::Connection::open({testsupport::TestDatabase::host(), db.name(), "postgres",
                                    std::nullopt, testsupport::TestDatabase::port()});
        connection->begin();
        connection->exec("select pg_advisory_xact_lock(hashtextextended($1, 0))",
                         {"A90|0001234|10/03/2009|530010"});
        connection->exec(anotherWindowsInsert());
        written.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        connection->commit();
    });
    written.get_future().wait();

    f.click(*f.BtBtnSalvar);
    other.join();

    EXPECT_EQ(shownTexts(), QStringList({keyTaken}));
    EXPECT_EQ(storedCount(), "1");
    EXPECT_EQ(stored("tp_sexo"), "F");
}

TEST_F(SaveTest, AReadOnlyDatabaseIsNamedAndNothingIsWritten) {
    TFrmModelo& f = newNotification();
    dm->connection().exec("set default_transaction_read_only = on");

    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(), QStringList({"Erro: Erro na Gravação da Notificação\nO banco de "
                                         "dados está somente para leitura."}));
    EXPECT_EQ(storedCount(), "0");
    EXPECT_EQ(dm->ClntDtStNotificacao.state(), State::Insert);
}

TEST_F(SaveTest, ABirthDateAfterTheFirstSymptomsIsRefusedByTheCheck) {
    TFrmModelo& f = newNotification();
    f.DBEdtDataSintomas->setText("08/03/1970");

    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(), QStringList({"Informação: A Data de Nascimento (15/06/1980) não pode "
                                         "ser posterior à Data de Primeiros Sintomas/Diagnóstico "
                                         "( 08/03/1970)"}));
    EXPECT_EQ(f.focused(), f.DBEdtDataNascimento);
    EXPECT_EQ(f.DBEdtDataNascimento->text(), "15/06/1980");
    EXPECT_EQ(storedCount(), "0");
}

// Upper case doubles a "ß" (the keys refuse it, a paste brings it): the name still fits its
// column.
TEST_F(SaveTest, ANameThatGrowsInUpperCaseKeepsToItsMaximumLength) {
    TFrmModelo& f = newNotification();
    f.EdtNomePaciente->setText(QString(70, QChar(0xDF)));

    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(), QStringList({saved}));
    EXPECT_EQ(f.EdtNomePaciente->text(), QString(70, QLatin1Char('S')));
    EXPECT_EQ(stored("length(no_nome_paciente)"), "70");
}

} // namespace
