#pragma once

#include "FormProbe.h"
#include "QtPrinters.h"
#include "TestDatabase.h"
#include "common/Clock.h"
#include "common/LaunchContext.h"
#include "common/RecordingMessageBoxes.h"
#include "data/ConnectionModule.h"
#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace notificationtest {

using notification::FormProbe;
using notification::TFrmModelo;

inline const QString appendA90 = QStringLiteral("X*APPEND+0-0#A90&&&@1");

// The whole start-up on a fresh copy of the seeded database: the connection module reading a
// connection profile from a program folder, the query module, and the form.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile profile(QDir(folder.path()).filePath(QStringLiteral("KorvaNet.ini")));
        ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
        profile.write(QStringLiteral("[CONEXAO]\n"
                                     "Hostname=%1\n"
                                     "Database=%2\n"
                                     "Drivername=POSTGRESQL\n"
                                     "Username=postgres\n"
                                     "Port=%3\n"
                                     "[POSTGRESQL Conversao]\n"
                                     "fmt_Date=dd/mm/yyyy\n"
                                     "To_DateTime=to_date('#1','DD/MM/YYYY')\n")
                          .arg(testsupport::TestDatabase::host(), db.name())
                          .arg(testsupport::TestDatabase::port())
                          .toUtf8());
        profile.close();
        data::StartOptions options;
        options.catalogue = &tables;
        conexao = data::TDMConexao::create(folder.path(), boxes, options);
        ASSERT_NE(conexao, nullptr);
        dm = std::make_unique<data::TDMConsulta>(conexao->SQLCnctnKorvaNet(), boxes, tables);
    }

    void TearDown() override { common::Clock::reset(); }

    // A new form, shown with these launch arguments, as start-up does.
    TFrmModelo& launch(const QStringList& arguments) {
        form.reset();
        context = common::LaunchContext();
        form = std::make_unique<TFrmModelo>(*dm, boxes, context, arguments);
        form->show();
        return *form;
    }

    // Stores a notification of A90 with the key 0000123, 05/03/2009, 530010.
    void storeNotification(const QString& fluxoRetorno = QStringLiteral("0")) {
        db.exec("insert into dbkorva.tb_notificacao (co_cid, nu_notificacao, dt_notificacao,"
                " co_municipio_notificacao, co_uf_notificacao, co_unidade_notificacao,"
                " tp_fluxo_retorno, tp_sexo) values ('A90', '0000123', '2009-03-05', '530010',"
                " '53', '10001', " +
                (fluxoRetorno.isNull() ? QStringLiteral("null") : "'" + fluxoRetorno + "'") +
                ", 'M')");
    }

    // Puts the stored notification into the buffer in editing state, as loading does.
    void openStored() {
        data::RecordBuffer& n = dm->ClntDtStNotificacao;
        n.close();
        n.setSql({"select * from dbkorva.tb_notificacao where nu_notificacao = '0000123'"});
        n.open();
        ASSERT_EQ(n.rowCount(), 1);
        n.edit();
        form->BtBtnExcluir->setEnabled(true);
        form->BtBtnImprimir->setEnabled(true);
    }

    QStringList shownTexts() const {
        QStringList texts;
        for (const auto& shown : boxes.shown()) {
            texts.append(common::MessageBoxes::title(shown.kind) + ": " + shown.text);
        }
        return texts;
    }

    testsupport::TestDatabase db;
    QTemporaryDir folder;
    data::TableCatalogue tables;
    common::RecordingMessageBoxes boxes;
    common::LaunchContext context;
    std::unique_ptr<data::TDMConexao> conexao;
    std::unique_ptr<data::TDMConsulta> dm;
    std::unique_ptr<TFrmModelo> form;
};

} // namespace notificationtest
