#include "OwnServerSaveTest.h"
#include "data/Connection.h"

#include <QProcess>
#include <cstdlib>

namespace {

using namespace notificationtest;

// A server of its own, stopped and started under the window while a notification is typed; the
// suites sharing the test cluster are not disturbed.
class ServerRestart : public OwnServerSaveTest {
protected:
    static void SetUpTestSuite() {
        socketDir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/korva-restart-XXXXXX"));
        ASSERT_EQ(cluster("start", {QStringLiteral(KORVA_DB_DIR), "korva"}), 0);
    }

    static void TearDownTestSuite() {
        cluster("stop");
        socketDir.reset();
    }

    void SetUp() override {
        ASSERT_EQ(cluster("ensure", {QStringLiteral(KORVA_DB_DIR)}), 0);
        privateConnection()->exec(QStringLiteral("delete from dbkorva.tb_notificacao"));
        writeProfile(socketDir->path(), QString::number(port));
        openModules();
    }

    static int cluster(const QString& command, const QStringList& more = {}) {
        return QProcess::execute(QStringLiteral("bash"),
                                 QStringList{QStringLiteral(KORVA_DB_DIR "/../tests/support/"
                                                                         "pg_cluster.sh"),
                                             command, socketDir->path(), QString::number(port)} +
                                     more);
    }

    static std::unique_ptr<data::Connection> privateConnection() {
        return data::Connection::open({socketDir->path(), QStringLiteral("korva"),
                                       QStringLiteral("postgres"), std::nullopt, port});
    }

    static QString storedNotifications() {
        return privateConnection()
            ->exec(QStringLiteral("select string_agg(nu_notificacao, ',')"
                                  " from dbkorva.tb_notificacao"))
            .text(0, 0);
    }

    // Short: the socket path must fit the system's limit.
    static inline std::unique_ptr<QTemporaryDir> socketDir;
    static constexpr int port = 5446;
};

TEST_F(ServerRestart, WhatWasTypedIsSavedOnceTheServerIsBack) {
    TFrmModelo& f = newNotification();
    ASSERT_EQ(cluster("halt"), 0);

    f.click(*f.BtBtnSalvar);

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(shownTexts()[0], "Erro: Erro na Gravação da Notificação\nA conexão com o banco de "
                               "dados foi perdida. Verifique o servidor e tente novamente.");
    EXPECT_EQ(dm->ClntDtStNotificacao.state(), data::RecordBuffer::State::Insert);

    ASSERT_EQ(cluster("ensure", {QStringLiteral(KORVA_DB_DIR)}), 0);
    boxes.clearShown();
    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(), QStringList({saved}));
    EXPECT_EQ(storedNotifications(), "0001234");
}

TEST_F(ServerRestart, ASaveAfterARestartRunsOnANewConnectionWithoutAnyMessage) {
    TFrmModelo& f = newNotification();
    ASSERT_EQ(cluster("halt"), 0);
    ASSERT_EQ(cluster("ensure", {QStringLiteral(KORVA_DB_DIR)}), 0);

    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(), QStringList({saved}));
    EXPECT_EQ(storedNotifications(), "0001234");
    // Dates still read day first on the new connection.
    EXPECT_EQ(dm->ClntDtStNotificacao.text("dt_notificacao"), "10/03/2009");
}

} // namespace
