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

    void writeProfile(const QString& hosts, const QString& ports) {
        QFile profile(QDir(folder.path()).filePath(QStringLiteral("KorvaNet.ini")));
        ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
        profile.write(QStringLiteral("[CONEXAO]\nHostname=%1\nDatabase=korva\n"
                                     "Drivername=POSTGRESQL\nUsername=postgres\nPort=%2\n")
                          .arg(hosts, ports)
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
