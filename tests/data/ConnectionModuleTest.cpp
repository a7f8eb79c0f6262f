#include "data/ConnectionModule.h"

#include "DataTestSupport.h"
#include "common/RecordingMessageBoxes.h"
#include "data/BackupTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using common::MessageBoxes;
using common::RecordingMessageBoxes;
using data::TDMConexao;
using testsupport::TestDatabase;

const QString driverWarning = "Favor verifica o driver utilizado no KorvaNet.ini";
const QString askForTheTable = "select to_regclass($1) is not null";
const QString connectionWarning =
    "Banco de dados não localizado!!! Certifique-se que o servidor de banco de dados esteja "
    "inicializado e que o arquivo INI esteja corretamente configurado!";

struct Profile {
    QString host;
    QString database;
    QString port;
    std::optional<QString> driver = QString("postgresql");
    std::optional<QString> username = QString("postgres");
};

// A program folder holding a connection profile (and nothing else).
class ProgramFolder {
public:
    explicit ProgramFolder(const Profile& profile) {
        QString text = "[CONEXAO]\n";
        text += "Hostname=" + profile.host + "\n";
        text += "Database=" + profile.database + "\n";
        if (profile.driver) {
            text += "Drivername=" + *profile.driver + "\n";
        }
        if (profile.username) {
            text += "Username=" + *profile.username + "\n";
        }
        text += "Port=" + profile.port + "\n";
        text += "[POSTGRESQL Conversao]\n"
                "fmt_Date=dd/mm/yyyy\n"
                "To_DateTime=to_date('#1','DD/MM/YYYY')\n";
        QFile file(QDir(dir_.path()).filePath("korvanet.INI"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

data::StartOptions into(data::TableCatalogue& tables, const QString& profileFile = {}) {
    data::StartOptions options;
    options.catalogue = &tables;
    options.profileFile = profileFile;
    return options;
}

data::StartOptions recordingInto(data::TableCatalogue& tables) {
    data::StartOptions options = into(tables);
    options.recordStatements = true;
    return options;
}

Profile testProfile(const TestDatabase& db) {
    return {TestDatabase::host(), db.name(), QString::number(TestDatabase::port())};
}

TEST(TDMConexao, ConnectsFillsTheCatalogueAndExposesTheTemplates) {
    TestDatabase db;
    ProgramFolder folder(testProfile(db));
    RecordingMessageBoxes boxes;
    data::TableCatalogue tables;
    EXPECT_EQ(tables[data::Table::Configuracao], "");

    auto module = TDMConexao::create(folder.path(), boxes, into(tables));
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(module->DatabaseKind(), "POSTGRESQL");
    EXPECT_EQ(module->driverName(), "postgresql");
    EXPECT_EQ(module->profilePath(), QDir(folder.path()).filePath("korvanet.INI"));
    EXPECT_EQ(module->SQLCnctnKorvaNet().exec("select current_database()").text(0, 0), db.name());
    EXPECT_EQ(tables[data::Table::Configuracao], "dbkorva.tb_configuracao");
    EXPECT_EQ(tables[data::Table::Backup], "public.tb_backup");
    EXPECT_EQ(module->DataSQL("05/03/2009"), "to_date('05/03/2009','DD/MM/YYYY')");
    EXPECT_EQ(module->LeConversao("To_DateTime", {"x"}), "to_date('x','DD/MM/YYYY')");
    EXPECT_EQ(module->LeConversao("missing", {}), "ERRO");
}

TEST(TDMConexao, AGivenProfileFileReplacesTheOneBesideTheProgram) {
    TestDatabase db;
    ProgramFolder elsewhere(testProfile(db));
    QTemporaryDir program; // no profile here
    RecordingMessageBoxes boxes;
    data::TableCatalogue tables;
    const QString file = QDir(elsewhere.path()).filePath("korvanet.INI");

    auto module = TDMConexao::create(program.path(), boxes, into(tables, file));
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(module->profilePath(), file);
}

// A listening socket where the server would be: it tells whether anyone tried to connect.
class FakeServerSocket {
public:
    FakeServerSocket(const QString& folder, int port) {
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QDir(folder).filePath(".s.PGSQL." + QString::number(port)).toUtf8();
        std::copy(path.begin(), path.end(), address.sun_path);
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(fd_, 4), 0);
    }
    ~FakeServerSocket() { close(fd_); }
    bool wasContacted() const {
        const int client = accept(fd_, nullptr, nullptr);
        if (client >= 0) {
            close(client);
        }
        return client >= 0;
    }

private:
    int fd_;
};

TEST(TDMConexao, AnyDriverButPostgresqlIsRefusedWithoutConnecting) {
    QTemporaryDir socketFolder;
    FakeServerSocket server(socketFolder.path(), 5445);
    for (const std::optional<QString>& driver :
         {std::optional<QString>("ORACLE"), std::optional<QString>(), std::optional<QString>("")}) {
        SCOPED_TRACE(driver.value_or("(no key)").toStdString());
        ProgramFolder folder({socketFolder.path(), "korva", "5445", driver});
        RecordingMessageBoxes boxes;
        data::TableCatalogue tables;

        EXPECT_EQ(TDMConexao::create(folder.path(), boxes, into(tables)), nullptr);
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].kind, MessageBoxes::Kind::Atencao);
        // The second line names the file read and the driver found there.
        EXPECT_EQ(boxes.shown()[0].text, driverWarning + "\nDriver informado em " +
                                             QDir(folder.path()).filePath("korvanet.INI") + ": " +
                                             driver.value_or("ERRO"));
        EXPECT_FALSE(server.wasContacted());
        EXPECT_EQ(tables[data::Table::Configuracao], "");
    }
}

TEST(TDMConexao, AMissingOrUnreadableProfileIsADriverFaultNamingTheFile) {
    QTemporaryDir empty;
    QTemporaryDir folderInstead;
    ASSERT_TRUE(QDir(folderInstead.path()).mkdir("KorvaNet.ini"));
    for (const QTemporaryDir* program : {&empty, &folderInstead}) {
        RecordingMessageBoxes boxes;
        EXPECT_EQ(TDMConexao::create(program->path(), boxes), nullptr);
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].text,
                  driverWarning + "\nArquivo não encontrado ou sem permissão de leitura: " +
                      QDir(program->path()).filePath("KorvaNet.ini"));
    }
}

TEST(TDMConexao, AnUnreachableServerGivesTheConnectionWarning) {
    QTemporaryDir noServer;
    TestDatabase db;
    const Profile profiles[] = {
        {noServer.path(), "korva", "5445"},
        {"127.0.0.1", "korva", "1"},
        {TestDatabase::host(), "no_such_database", QString::number(TestDatabase::port())},
        {noServer.path() + ",127.0.0.1", "korva", "5445,1"},
    };
    for (const Profile& profile : profiles) {
        SCOPED_TRACE(profile.host.toStdString());
        ProgramFolder folder(profile);
        RecordingMessageBoxes boxes;
        data::TableCatalogue tables;
        EXPECT_EQ(TDMConexao::create(folder.path(), boxes, into(tables)), nullptr);
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].kind, MessageBoxes::Kind::Atencao);
        // libpq's reason follows on one second line.
        const QStringList lines = boxes.shown()[0].text.split('\n');
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], connectionWarning);
        EXPECT_TRUE(lines[1].contains("connection to server")) << lines[1].toStdString();
        EXPECT_EQ(tables[data::Table::Configuracao], "");
    }
}

TEST(TDMConexao, ConnectsToTheFirstListedServerThatIsUp) {
    QTemporaryDir noServer;
    TestDatabase db;
    const QString host = TestDatabase::host();
    const QString port = QString::number(TestDatabase::port());
    const Profile profiles[] = {
        {noServer.path() + "," + host, db.name(), port}, // one port for every host
        {"127.0.0.1, " + host, db.name(), "1, " + port},
        {host + "," + host, db.name(), "1," + port},
    };
    for (const Profile& profile : profiles) {
        SCOPED_TRACE(profile.host.toStdString() + " " + profile.port.toStdString());
        ProgramFolder folder(profile);
        RecordingMessageBoxes boxes;
        data::TableCatalogue tables;
        const auto module = TDMConexao::create(folder.path(), boxes, into(tables));
        ASSERT_NE(module, nullptr);
        EXPECT_EQ(module->SQLCnctnKorvaNet().exec("select current_database()").text(0, 0),
                  db.name());
        EXPECT_TRUE(boxes.shown().isEmpty());
    }
}

TEST(TDMConexao, TheBackupTableIsCreatedWholeOnlyWhenMissing) {
    TestDatabase db;
    ASSERT_EQ(db.scalar("select to_regclass('tb_backup') is null"), "t");
    ProgramFolder folder(testProfile(db));
    RecordingMessageBoxes boxes;
    data::TableCatalogue tables;

    auto first = TDMConexao::create(folder.path(), boxes, recordingInto(tables));
    ASSERT_NE(first, nullptr);
    // No role korva on the test cluster: no grants to it.
    QStringList expected = {askForTheTable, "BEGIN", datatest::transactionBounds};
    expected += data::backupTableStatements();
    expected += QStringList{"select to_regrole($1) is not null", "COMMIT"};
    EXPECT_EQ(datatest::recordedTexts(first->SQLCnctnKorvaNet()), expected);
    EXPECT_EQ(first->SQLCnctnKorvaNet().recorded().first().params,
              QList<data::Value>({QString("tb_backup")}));
    EXPECT_EQ(db.scalar("select to_regclass('public.tb_backup') is not null"), "t");
    EXPECT_EQ(db.scalar("select obj_description('public.tb_backup'::regclass)"),
              "Tabela de informações sobre o backup dos dados no Estado");
    EXPECT_EQ(db.scalar("select col_description('public.tb_backup'::regclass, 9)"),
              "Backup referente ao Sistema");
    EXPECT_EQ(db.scalar("select nextval('public.sq_backup')"), "1");
    first.reset();

    auto second = TDMConexao::create(folder.path(), boxes, recordingInto(tables));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(datatest::recordedTexts(second->SQLCnctnKorvaNet()), QStringList({askForTheTable}));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// A login of the test cluster, for this test only.
class ScopedLogin {
public:
    ScopedLogin(const TestDatabase& db, const QString& name) : db_(db), name_(name) {
        db_.exec("drop role if exists " + name_);
        db_.exec("create role " + name_ + " login");
    }
    ~ScopedLogin() { db_.exec("drop role if exists " + name_); }
    const QString& name() const { return name_; }

private:
    const TestDatabase& db_;
    QString name_;
};

QString uniqueLogin(const QString& prefix) {
    return prefix + QString::number(getpid());
}

TEST(TDMConexao, ABackupTableItMayNotCreateIsSaidOnceAndTheStartGoesOn) {
    TestDatabase db;
    ScopedLogin login(db, uniqueLogin("korva_sem_ddl_"));
    Profile profile = testProfile(db);
    profile.username = login.name();
    ProgramFolder folder(profile);
    RecordingMessageBoxes boxes;
    data::TableCatalogue tables;

    auto module = TDMConexao::create(folder.path(), boxes, recordingInto(tables));
    ASSERT_NE(module, nullptr);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].kind, MessageBoxes::Kind::Atencao);
    EXPECT_EQ(boxes.shown()[0].text,
              "A tabela de backup (tb_backup) não existe neste banco de dados e não pôde ser "
              "criada. Peça ao administrador do banco de dados que a crie.\npermission denied "
              "for schema public");
    // The first refusal ends the attempt: nothing more is tried in the failed transaction.
    EXPECT_EQ(datatest::recordedTexts(module->SQLCnctnKorvaNet()),
              QStringList({askForTheTable, "BEGIN", datatest::transactionBounds,
                           data::backupTableStatements().first(), "ROLLBACK", askForTheTable}));
    EXPECT_EQ(db.scalar("select to_regclass('public.sq_backup') is null"), "t");
    EXPECT_EQ(tables[data::Table::Configuracao], "dbkorva.tb_configuracao");
    module.reset();
}

TEST(TDMConexao, APortThatIsNoPortStopsTheStartNamingTheKey) {
    QTemporaryDir socketFolder;
    FakeServerSocket server(socketFolder.path(), 5445);
    ProgramFolder folder({socketFolder.path(), "korva", "5445x"});
    RecordingMessageBoxes boxes;
    data::TableCatalogue tables;

    EXPECT_EQ(TDMConexao::create(folder.path(), boxes, into(tables)), nullptr);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].kind, MessageBoxes::Kind::Atencao);
    EXPECT_EQ(boxes.shown()[0].text,
              "Valor inválido para Port no KorvaNet.ini: \"5445x\"\nPort aceita um número de "
              "porta (de 1 a 65535) para todos os servidores, ou um por servidor de Hostname, "
              "separados por vírgulas. Arquivo lido: " +
                  QDir(folder.path()).filePath("korvanet.INI"));
    EXPECT_FALSE(server.wasContacted());
    EXPECT_EQ(tables[data::Table::Configuracao], "");
}

// Sets an environment variable for the life of the object, as it was before afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<QByteArray>& value)
        : name_(name),
          old_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        set(value);
    }
    ~ScopedEnvironment() { set(old_); }

private:
    void set(const std::optional<QByteArray>& value) {
        if (value) {
            qputenv(name_, *value);
        } else {
            qunsetenv(name_);
        }
    }
    const char* name_;
    std::optional<QByteArray> old_;
};

QString operatingSystemLogin() {
    const passwd* entry = getpwuid(geteuid());
    return entry != nullptr ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

TEST(TDMConexao, AnEmptyUsernameLogsInAsThePersonWhoStartedTheProgram) {
    TestDatabase db;
    ScopedLogin person(db, uniqueLogin("korva_pessoa_"));
    // The operating system's login name is a login of the cluster too.
    const QString systemLogin = operatingSystemLogin();
    ASSERT_FALSE(systemLogin.isEmpty());
    db.exec("do $$ begin create role \"" + systemLogin +
            "\" login; exception when duplicate_object then null; end $$");
    const struct {
        const char* what;
        std::optional<QByteArray> pguser;
        QString login;
    } cases[] = {
        {"PGUSER", person.name().toUtf8(), person.name()},
        {"the login name", std::nullopt, systemLogin},
    };
    Profile profile = testProfile(db);
    profile.username = "";
    ProgramFolder folder(profile);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedEnvironment pguser("PGUSER", c.pguser);
        RecordingMessageBoxes boxes;
        data::TableCatalogue tables;
        auto module = TDMConexao::create(folder.path(), boxes, into(tables));
        ASSERT_NE(module, nullptr);
        EXPECT_EQ(module->SQLCnctnKorvaNet().exec("select current_user").text(0, 0), c.login);
    }
}

TEST(TDMConexao, AMissingUsernameIsThePostgresLoginWhateverPguserSays) {
    TestDatabase db;
    ScopedLogin person(db, uniqueLogin("korva_pessoa_"));
    ScopedEnvironment pguser("PGUSER", person.name().toUtf8());
    Profile profile = testProfile(db);
    profile.username.reset();
    ProgramFolder folder(profile);
    RecordingMessageBoxes boxes;
    data::TableCatalogue tables;
    auto module = TDMConexao::create(folder.path(), boxes, into(tables));
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->SQLCnctnKorvaNet().exec("select current_user").text(0, 0), "postgres");
}

} // namespace
