#include "data/ConnectionProfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using data::ConnectionProfile;
using data::IniFile;

TEST(ConnectionProfile, ReadsEveryKeyOfSectionConexao) {
    const ConnectionProfile p = ConnectionProfile::read(IniFile::parse("[conexao]\n"
                                                                       "hostname=db.local\n"
                                                                       "Database=korvanet\n"
                                                                       "Drivername=postgresql\n"
                                                                       "Username=korva\n"
                                                                       "Password=s3=cr,'et\"\n"
                                                                       "Port=5432\n"));
    EXPECT_EQ(p.hostname, "db.local");
    EXPECT_EQ(p.database, "korvanet");
    EXPECT_EQ(p.drivername, "postgresql");
    EXPECT_EQ(p.username, "korva");
    EXPECT_EQ(p.password, std::optional<QString>("s3=cr,'et\""));
    EXPECT_EQ(p.ports, QList<int>({5432}));
}

TEST(ConnectionProfile, MissingKeysTakeTheirDefaults) {
    const ConnectionProfile p = ConnectionProfile::read(IniFile::parse("[CONEXAO]\n"));
    EXPECT_EQ(p.hostname, "ERRO");
    EXPECT_EQ(p.database, "ERRO");
    EXPECT_EQ(p.drivername, "ERRO");
    EXPECT_EQ(p.username, "postgres");
    EXPECT_FALSE(p.password.has_value());
    EXPECT_EQ(p.ports, QList<int>({5445}));
}

TEST(ConnectionProfile, MissingFileReadsAsAllDefaults) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ConnectionProfile p =
        ConnectionProfile::read(IniFile::load(data::profilePath(dir.path())));
    EXPECT_EQ(p.hostname, "ERRO");
    EXPECT_EQ(p.drivername, "ERRO");
    EXPECT_EQ(p.username, "postgres");
    EXPECT_FALSE(p.password.has_value());
    EXPECT_EQ(p.ports, QList<int>({5445}));
}

TEST(ConnectionProfile, EmptyPasswordIsSentAsEmpty) {
    const ConnectionProfile p = ConnectionProfile::read(IniFile::parse("[CONEXAO]\nPassword=\n"));
    EXPECT_EQ(p.password, std::optional<QString>(""));
}

TEST(ConnectionProfile, PortsAreOneForAllHostsOrOnePerHostAndANonNumberGivesTheDefault) {
    const struct {
        const char* text;
        QList<int> ports;
    } cases[] = {
        {"Port=5433", {5433}},
        {"Port= 6000 ", {6000}},
        {"Port=abc", {5445}},
        {"Port=", {5445}},
        {"Port=54x5", {5445}},
        {"Port=0x15", {5445}},
        {"Port=5432,5433", {5432, 5433}},
        {"Port=5432 , 5433", {5432, 5433}},
        {"Port=5432,", {5445}},
        {"Port=5432,x", {5445}},
    };
    for (const auto& c : cases) {
        const ConnectionProfile p =
            ConnectionProfile::read(IniFile::parse(QByteArray("[CONEXAO]\n") + c.text + "\n"));
        EXPECT_EQ(p.ports, c.ports) << c.text;
    }
}

class ProfilePath : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void touch(const QString& name) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QTemporaryDir dir;
};

TEST_F(ProfilePath, NoFileGivesTheExactSpelling) {
    EXPECT_EQ(data::profilePath(dir.path()), QDir(dir.path()).filePath("KorvaNet.ini"));
}

TEST_F(ProfilePath, FileNameMatchesWithoutRegardToCase) {
    touch("KORVANET.INI");
    touch("KorvaNet.ini.bak");
    EXPECT_EQ(data::profilePath(dir.path()), QDir(dir.path()).filePath("KORVANET.INI"));
}

TEST_F(ProfilePath, ExactSpellingWinsAmongSeveralMatches) {
    touch("KORVANET.INI");
    touch("KorvaNet.ini");
    touch("korvanet.ini");
    EXPECT_EQ(data::profilePath(dir.path()), QDir(dir.path()).filePath("KorvaNet.ini"));
}

TEST_F(ProfilePath, FolderOfThatNameIsNotTheProfile) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("korvanet.ini"));
    EXPECT_EQ(data::profilePath(dir.path()), QDir(dir.path()).filePath("KorvaNet.ini"));
}

} // namespace
