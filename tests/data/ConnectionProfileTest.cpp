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

TEST(ConnectionProfile, PortsAreOneForAllHostsOrOnePerHost) {
    const struct {
        const char* text;
        QList<int> ports;
    } cases[] = {
        {"Port=5433", {5433}},
        {"Port= 6000 ", {6000}},
        {"Port=65535", {65535}},
        {"Port=5432,5433", {5432, 5433}},
        {"Port=5432 , 5433", {5432, 5433}},
    };
    for (const auto& c : cases) {
        const ConnectionProfile p = ConnectionProfile::read(
            IniFile::parse(QByteArray("[CONEXAO]\nHostname=db1,db2\n") + c.text + "\n"));
        EXPECT_EQ(p.ports, c.ports) << c.text;
        EXPECT_FALSE(p.fault.has_value()) << c.text;
    }
}

TEST(ConnectionProfile, APortThatIsNoPortIsAFaultNamingTheKey) {
    const struct {
        const char* lines;
        const char* value;
    } cases[] = {
        {"Port=abc", "abc"},
        {"Port=", ""},
        {"Port=54x5", "54x5"},
        {"Port=0x15", "0x15"},
        {"Port=0", "0"},
        {"Port=65536", "65536"},
        {"Port=-5432", "-5432"},
        {"Port=5432,", "5432,"},
        {"Port=5432,x", "5432,x"},
        // Neither one port for all nor one per host.
        {"Hostname=db1,db2,db3\nPort=5432,5433", "5432,5433"},
        {"Hostname=db1\nPort=5432,5433", "5432,5433"},
    };
    for (const auto& c : cases) {
        const ConnectionProfile p =
            ConnectionProfile::read(IniFile::parse(QByteArray("[CONEXAO]\n") + c.lines + "\n"));
        ASSERT_TRUE(p.fault.has_value()) << c.lines;
        EXPECT_EQ(p.fault->key, "Port") << c.lines;
        EXPECT_EQ(p.fault->value, c.value) << c.lines;
        EXPECT_EQ(p.ports, QList<int>({5445})) << c.lines;
    }
}

TEST(ConnectionProfile, AnEmptyUsernameLeavesTheLoginToTheClientLibrary) {
    EXPECT_EQ(ConnectionProfile::read(IniFile::parse("[CONEXAO]\nUsername=\n")).username, "");
    EXPECT_EQ(ConnectionProfile::read(IniFile::parse("[CONEXAO]\nUsername= \n")).username, "");
    EXPECT_EQ(ConnectionProfile::read(IniFile::parse("[CONEXAO]\n")).username, "postgres");
}

TEST(ConnectionProfile, TrustKeysAreReadAndAMissingOneIsNotSent) {
    const ConnectionProfile all =
        ConnectionProfile::read(IniFile::parse("[CONEXAO]\nsslmode=Verify-Full\nSSLRootCert=/etc/"
                                               "korva/raiz.crt\nChannelBinding=require\n"));
    EXPECT_EQ(all.trust.sslMode, "verify-full");
    EXPECT_EQ(all.trust.sslRootCert, "/etc/korva/raiz.crt");
    EXPECT_EQ(all.trust.channelBinding, "require");
    EXPECT_FALSE(all.fault.has_value());

    const ConnectionProfile none = ConnectionProfile::read(IniFile::parse("[CONEXAO]\n"));
    EXPECT_EQ(none.trust.sslMode, "");
    EXPECT_EQ(none.trust.sslRootCert, "");
    EXPECT_EQ(none.trust.channelBinding, "");
    EXPECT_FALSE(none.fault.has_value());
}

TEST(ConnectionProfile, EveryTrustValueOfTheClientLibraryIsAcceptedAndNoOther) {
    for (const QString& mode : data::TrustSettings::sslModes()) {
        const auto p =
            ConnectionProfile::read(IniFile::parse(("[CONEXAO]\nSSLMode=" + mode).toUtf8()));
        EXPECT_EQ(p.trust.sslMode, mode);
        EXPECT_FALSE(p.fault.has_value()) << mode.toStdString();
    }
    for (const QString& binding : data::TrustSettings::channelBindings()) {
        const auto p = ConnectionProfile::read(
            IniFile::parse(("[CONEXAO]\nChannelBinding=" + binding).toUtf8()));
        EXPECT_EQ(p.trust.channelBinding, binding);
        EXPECT_FALSE(p.fault.has_value()) << binding.toStdString();
    }
    const struct {
        const char* line;
        const char* key;
        const char* value;
    } refused[] = {
        {"SSLMode=verify_full", "SSLMode", "verify_full"},
        {"SSLMode=", "SSLMode", ""},
        {"SSLMode=on", "SSLMode", "on"},
        {"ChannelBinding=yes", "ChannelBinding", "yes"},
        {"ChannelBinding=", "ChannelBinding", ""},
    };
    for (const auto& c : refused) {
        const auto p =
            ConnectionProfile::read(IniFile::parse(QByteArray("[CONEXAO]\n") + c.line + "\n"));
        ASSERT_TRUE(p.fault.has_value()) << c.line;
        EXPECT_EQ(p.fault->key, c.key);
        EXPECT_EQ(p.fault->value, c.value);
        EXPECT_EQ(p.trust.sslMode, "") << c.line;
        EXPECT_EQ(p.trust.channelBinding, "") << c.line;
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
