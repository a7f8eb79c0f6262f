#include "app/Program.h"

#include "QtPrinters.h"
#include "TestDatabase.h"
#include "app/ProgramWindow.h"
#include "common/RecordingMessageBoxes.h"
#include "data/Connection.h"
#include "data/RecordBuffer.h"
#include "ui/Form.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList shownTexts(const common::RecordingMessageBoxes& boxes) {
    QStringList texts;
    for (const auto& shown : boxes.shown())
        texts << common::MessageBoxes::title(shown.kind) + ": " + shown.text;
    return texts;
}

class ProgramStart : public ::testing::Test {
protected:
    testsupport::TestDatabase db;
    QTemporaryDir folder;
    common::RecordingMessageBoxes boxes;
};

TEST_F(ProgramStart, OpensTheWindowOnANewNotification) {
    db.writeProfile(folder.path());
    app::Program program(folder.path(), QString(), app::programWindow);
    program.launch({"X*APPEND+120-80#A90&&&@1"}, boxes);
    EXPECT_TRUE(shownTexts(boxes).isEmpty()) << shownTexts(boxes).join('\n').toStdString();
    ASSERT_NE(program.form(), nullptr);
    EXPECT_FALSE(program.hasTerminated());
    EXPECT_EQ(program.exitStatus(), 0);
    ASSERT_NE(program.notificationBuffer(), nullptr);
    EXPECT_EQ(program.notificationBuffer()->state(), data::RecordBuffer::State::Insert);
    EXPECT_EQ(program.form()->control("DBEdtCodMunicipioNotificacao").text(), "530010");
}

TEST_F(ProgramStart, StartUpFailuresShowTheirBoxAndEndWithAFailureStatus) {
    struct Case {
        const char* name;
        QString driver;
        bool serverReachable;
        QStringList arguments;
        QString box;
    };
    const Case cases[] = {
        {"wrong driver",
         "ORACLE",
         true,
         {"X*APPEND+0-0#A90&&&@1"},
         "Atenção: Favor verifica o driver utilizado no KorvaNet.ini"},
        {"no server",
         "POSTGRESQL",
         false,
         {"X*APPEND+0-0#A90&&&@1"},
         "Atenção: Banco de dados não localizado!!! Certifique-se que o servidor de banco de "
         "dados esteja inicializado e que o arquivo INI esteja corretamente configurado!"},
        {"no launch argument",
         "POSTGRESQL",
         true,
         {},
         "Informação: Este módulo é parte integrante do sistema KORVA NET e só pode ser aberto "
         "pelo mesmo!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::RecordingMessageBoxes shown;
        QString profile = db.writeProfile(folder.path(), c.driver);
        if (!c.serverReachable) {
            QTemporaryDir nowhere;
            QFile file(profile);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            QString text = QString::fromUtf8(file.readAll());
            file.close();
            text.replace(testsupport::TestDatabase::host(), nowhere.path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text.toUtf8());
        }
        app::Program program(folder.path(), QString(), app::programWindow);
        program.launch(c.arguments, shown);
        // The reason on a second line is the connection module's (its own tests).
        const QStringList texts = shownTexts(shown);
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0].section('\n', 0, 0), c.box);
        EXPECT_TRUE(program.hasTerminated());
        EXPECT_EQ(program.exitStatus(), 1);
    }
}

TEST_F(ProgramStart, AnExplicitProfileReplacesTheOneBesideTheProgram) {
    QTemporaryDir elsewhere;
    const QString profile = db.writeProfile(elsewhere.path());
    app::Program program(folder.path(), profile, app::programWindow);
    program.launch({"X*APPEND+0-0#A90&&&@1"}, boxes);
    EXPECT_FALSE(program.hasTerminated());
    ASSERT_NE(program.connection(), nullptr);
    EXPECT_EQ(program.connection()->exec("select current_database()").text(0, 0), db.name());
}

} // namespace
