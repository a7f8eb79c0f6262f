#pragma once

#include "SaveTestSupport.h"

#include <QDir>
#include <QFile>

namespace notificationtest {

// A save test against servers of its own: the program's modules open through a profile that
// names them, as an installation's would.
class OwnServerSaveTest : public SaveTest {
protected:
    void TearDown() override {
        form.reset();
        dm.reset();
        conexao.reset();
        SaveTest::TearDown();
    }

    // more: further lines of section CONEXAO.
    void writeProfile(const QString& hosts, const QString& ports,
                      const QString& database = QStringLiteral("korva"),
                      const QString& more = QString()) {
        QFile profile(QDir(folder.path()).filePath(QStringLiteral("KorvaNet.ini")));
        ASSERT_TRUE(profile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        profile.write(QStringLiteral("[CONEXAO]\nHostname=%1\nDatabase=%3\n"
                                     "Drivername=POSTGRESQL\nUsername=postgres\nPort=%2\n%4\n")
                          .arg(hosts, ports, database, more)
                          .toUtf8());
    }

    std::unique_ptr<data::TDMConexao> openConnectionModule() {
        data::StartOptions options;
        options.catalogue = &tables;
        return data::TDMConexao::create(folder.path(), boxes, options);
    }

    // The connection and query modules of the profile written last.
    void openModules() {
        conexao = openConnectionModule();
        ASSERT_NE(conexao, nullptr);
        dm = std::make_unique<data::TDMConsulta>(conexao->SQLCnctnKorvaNet(), boxes, tables);
    }
};

} // namespace notificationtest
