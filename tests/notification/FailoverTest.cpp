#include "OwnServerSaveTest.h"
#include "data/Connection.h"

#include <QProcess>

namespace {

using namespace notificationtest;

const QString supportDir = QStringLiteral(KORVA_DB_DIR "/../tests/support/");

int script(const QString& name, const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("bash"), QStringList{supportDir + name} + arguments);
}

// A primary and its streaming standby of their own, the profile listing both. The primary stops
// itself in the middle of the notification's INSERT; the standby is then promoted.
class Failover : public OwnServerSaveTest {
protected:
    static void SetUpTestSuite() {
        primaryDir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/korva-pri-XXXXXX"));
        standbyDir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/korva-sby-XXXXXX"));
        ASSERT_EQ(
            script("pg_cluster.sh", {"start", primaryDir->path(), QString::number(primaryPort),
                                     QStringLiteral(KORVA_DB_DIR), "korva"}),
            0);
        // Made before the base backup, so the standby has it too; only the primary's port
        // makes it act. The sleep holds the INSERT until the server's end reaches it.
        const auto primary = connectTo(primaryDir->path(), primaryPort);
        primary->exec(
            QStringLiteral("create function dbkorva.stop_primary() returns trigger"
                           " language plpgsql as $$ begin if current_setting('port') = '%1' then"
                           " execute format('copy (select 1) to program %L', 'kill -QUIT $(head"
                           " -1 ' || current_setting('data_directory') || '/postmaster.pid)');"
                           " perform pg_sleep(30); end if; return new; end $$")
                .arg(primaryPort));
        primary->exec(QStringLiteral("create trigger stop_primary before insert on"
                                     " dbkorva.tb_notificacao for each row"
                                     " execute function dbkorva.stop_primary()"));
        ASSERT_EQ(
            script("pg_standby.sh", {"start", primaryDir->path(), QString::number(primaryPort),
                                     standbyDir->path(), QString::number(standbyPort)}),
            0);
    }

    static void TearDownTestSuite() {
        script("pg_cluster.sh", {"stop", primaryDir->path(), QString::number(primaryPort)});
        script("pg_cluster.sh", {"stop", standbyDir->path(), QString::number(standbyPort)});
        primaryDir.reset();
        standbyDir.reset();
    }

    void SetUp() override {
        writeProfile(QStringLiteral("%1,%2").arg(primaryDir->path(), standbyDir->path()),
                     QStringLiteral("%1,%2").arg(primaryPort).arg(standbyPort));
        openModules();
    }

    static std::unique_ptr<data::Connection> connectTo(const QString& host, int port) {
        return data::Connection::open(
            {host, QStringLiteral("korva"), QStringLiteral("postgres"), std::nullopt, port});
    }

    static QString firstCell(const QString& host, int port, const QString& sql) {
        return connectTo(host, port)->exec(sql).text(0, 0);
    }

    // Short: the socket paths must fit the system's limit.
    static inline std::unique_ptr<QTemporaryDir> primaryDir;
    static inline std::unique_ptr<QTemporaryDir> standbyDir;
    static constexpr int primaryPort = 5447;
    static constexpr int standbyPort = 5448;
};

TEST_F(Failover, TheSaveMetByTheFailoverKeepsTheRecordAndTheNextOneStoresItOnTheNewPrimary) {
    // The standby answers first in this profile, but only the primary accepts writes.
    writeProfile(QStringLiteral("%1,%2").arg(standbyDir->path(), primaryDir->path()),
                 QStringLiteral("%1,%2").arg(standbyPort).arg(primaryPort));
    {
        const auto reversed = openConnectionModule();
        ASSERT_NE(reversed, nullptr);
        EXPECT_EQ(reversed->SQLCnctnKorvaNet().exec("select pg_is_in_recovery()").text(0, 0), "f");
    }
    EXPECT_EQ(conexao->SQLCnctnKorvaNet().exec("select pg_is_in_recovery()").text(0, 0), "f");
    TFrmModelo& f = newNotification();

    f.click(*f.BtBtnSalvar);

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(shownTexts()[0], "Erro: Erro na Gravação da Notificação\nA conexão com o banco de "
                               "dados foi perdida. Verifique o servidor e tente novamente.");
    EXPECT_EQ(dm->ClntDtStNotificacao.state(), data::RecordBuffer::State::Insert);
    EXPECT_EQ(f.EdtNomePaciente->text(), "ANA ÑU");
    EXPECT_EQ(f.DBEdtNumeroNotificacao->text(), "0001234");
    EXPECT_EQ(f.DBEdtDataNotificacao->text(), "10/03/2009");

    ASSERT_EQ(script("pg_standby.sh", {"promote", standbyDir->path()}), 0);
    boxes.clearShown();
    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(), QStringList({saved}));
    EXPECT_EQ(firstCell(standbyDir->path(), standbyPort,
                        "select string_agg(nu_notificacao || ' ' || dt_notificacao::text, ',')"
                        " from dbkorva.tb_notificacao"),
              "0001234 2009-03-10");
    EXPECT_EQ(dm->ClntDtStNotificacao.text("dt_notificacao"), "10/03/2009");
}

} // namespace
