#include "DataTestSupport.h"
#include "TrustTestSupport.h"
#include "data/BackupTable.h"

#include <QRegularExpression>

namespace {

using common::RecordingMessageBoxes;
using namespace trusttest;

// A statement that defines or grants: what a desktop must not send to a prepared database.
const QRegularExpression ddl(QStringLiteral("\\b(create|alter|drop|comment|grant|revoke)\\b"),
                             QRegularExpression::CaseInsensitiveOption);

// The statements among a session's log lines, without its errors and their details.
QStringList statements(const QStringList& lines) {
    static const QRegularExpression statement(QStringLiteral("^LOG:\\s+(execute|statement)"));
    return lines.filter(statement);
}

TrustProfile verifiedProfile(const QString& database) {
    return TrustProfile("localhost", QString::number(TlsServers::port("verified")), database,
                        "korva_tls", verifyFull());
}

// The server logs every statement (tests/support/pg_tls.sh): the start-up asks for the backup
// table by name and sends nothing else that changes the database.
TEST(BackupTableOnTheServer, APreparedDatabaseGetsNoDdlAtStartUp) {
    const LogSince log("verified");
    const TrustProfile profile = verifiedProfile("korva_ddl");
    RecordingMessageBoxes boxes;

    ASSERT_NE(profile.start(boxes), nullptr);

    EXPECT_TRUE(boxes.shown().isEmpty());
    const QStringList lines = log.linesOf("korva_tls", "korva_ddl");
    EXPECT_EQ(statements(lines).filter("to_regclass").size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(statements(lines).filter(ddl).isEmpty()) << lines.join('\n').toStdString();
}

TEST(BackupTableOnTheServer, ARefusedCreationIsOneErrorAndItsTransactionEnds) {
    const LogSince log("verified");
    const TrustProfile profile = verifiedProfile("korva_bare");
    RecordingMessageBoxes boxes;

    ASSERT_NE(profile.start(boxes), nullptr);

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith("A tabela de backup (tb_backup) não existe"));
    const QStringList lines = log.linesOf("korva_tls", "korva_bare");
    EXPECT_EQ(lines.filter("ERROR:").size(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(statements(lines).filter(ddl).size(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(statements(lines).filter("ROLLBACK").size(), 1) << lines.join('\n').toStdString();
}

// Created by the owner where the wider system's role korva exists, the table is granted to it
// as the backup function needs.
TEST(BackupTableOnTheServer, CreatedWhereTheRoleKorvaExistsItIsGrantedToIt) {
    const auto owner =
        data::Connection::open({TlsServers::socketFolder("verified"), "korva_grants", "postgres",
                                std::nullopt, TlsServers::port("verified")});
    owner->exec("drop table if exists public.tb_backup");
    owner->exec("drop sequence if exists public.sq_backup");
    // The superuser, through the server's socket, where no password is asked for.
    const TrustProfile profile(TlsServers::socketFolder("verified"),
                               QString::number(TlsServers::port("verified")), "korva_grants",
                               "postgres", {});
    RecordingMessageBoxes boxes;

    const auto module = profile.start(boxes, true);

    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(boxes.shown().isEmpty());
    const QStringList sent = datatest::recordedTexts(module->SQLCnctnKorvaNet());
    ASSERT_GE(sent.size(), 3);
    EXPECT_EQ(sent.mid(sent.size() - 3),
              QStringList({data::backupTableGrants()[0], data::backupTableGrants()[1], "COMMIT"}));
    EXPECT_EQ(owner
                  ->exec("select has_table_privilege('korva', 'public.tb_backup',"
                         " 'insert with grant option')"
                         " and has_sequence_privilege('korva', 'public.sq_backup',"
                         " 'usage with grant option')")
                  .text(0, 0),
              "t");
}

} // namespace
