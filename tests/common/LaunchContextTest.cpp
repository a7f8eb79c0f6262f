#include "common/LaunchContext.h"

#include "QtPrinters.h"
#include "common/RecordingMessageBoxes.h"

#include <gtest/gtest.h>

namespace {

// The eight values cut from an argument, in the order of the argument.
struct Cut {
    const char* ModoOperacao;
    const char* TopoJanela;
    const char* EsquerdaJanela;
    const char* CodigoAgravo;
    const char* ParamMunicipioNotificacao;
    const char* ParamNumeroNotificacao;
    const char* ParamDataNotificacao;
    const char* NivelAcesso;
};

void expectCut(const common::LaunchContext& context, const Cut& expected) {
    EXPECT_EQ(context.ModoOperacao, QString::fromUtf8(expected.ModoOperacao));
    EXPECT_EQ(context.TopoJanela, QString::fromUtf8(expected.TopoJanela));
    EXPECT_EQ(context.EsquerdaJanela, QString::fromUtf8(expected.EsquerdaJanela));
    EXPECT_EQ(context.CodigoAgravo, QString::fromUtf8(expected.CodigoAgravo));
    EXPECT_EQ(context.ParamMunicipioNotificacao,
              QString::fromUtf8(expected.ParamMunicipioNotificacao));
    EXPECT_EQ(context.ParamNumeroNotificacao, QString::fromUtf8(expected.ParamNumeroNotificacao));
    EXPECT_EQ(context.ParamDataNotificacao, QString::fromUtf8(expected.ParamDataNotificacao));
    EXPECT_EQ(context.NivelAcesso, QString::fromUtf8(expected.NivelAcesso));
}

struct ArgumentCase {
    const char* argument;
    Cut expected;
};

void checkArguments(std::initializer_list<ArgumentCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        common::LaunchContext context;
        context.CodigoAgravo = QStringLiteral("B01.9");
        parseLaunchArgument(QString::fromUtf8(c.argument), context);
        expectCut(context, c.expected);
    }
}

TEST(LaunchContextTest, WellFormedArguments) {
    checkArguments({
        {"X*EDIT+120-80#A90&123456&1234567&05/03/2009@1",
         {"EDIT", "120", "80", "A90", "123456", "1234567", "05/03/2009", "1"}},
        {"X*APPEND+120-80#A90&&&@1", {"APPEND", "120", "80", "A90", "", "", "", "1"}},
        {"*APPEND+0-0#A90&&&@1", {"APPEND", "0", "0", "A90", "", "", "", "1"}},
        {"*+0-0#A90&&&@1", {"", "0", "0", "A90", "", "", "", "1"}},
        {"prefixo*EDIT+1-2#B24&530010&0000001&31/12/2008@9",
         {"EDIT", "1", "2", "B24", "530010", "0000001", "31/12/2008", "9"}},
    });
}

TEST(LaunchContextTest, MalformedArgumentsYieldEmptyOrShortenedValues) {
    checkArguments({
        {"", {"", "", "", "", "", "", "", ""}},
        {"@", {"", "", "", "", "", "", "", ""}},
        {"***", {"", "", "", "", "", "", "", "***"}},
        {"EDIT", {"", "", "", "", "", "", "", "EDIT"}},
        // Without '@' the access level is everything from the first '*' on, and the date is lost.
        {"X*EDIT+120-80#A90&123456&1234567&05/03/2009",
         {"EDIT", "120", "80", "A90", "123456", "1234567", "",
          "*EDIT+120-80#A90&123456&1234567&05/03/2009"}},
        // A negative top ends at its own sign; the left takes the rest up to '#'.
        {"*EDIT+-120-80#A90&&&@1", {"EDIT", "", "120-80", "A90", "", "", "", "1"}},
        // Without '*' the mode loses its last character.
        {"EDIT+120-80#A90&1&2&05/03/2009@1",
         {"EDI", "120", "80", "A90", "1", "2", "05/03/2009", "1"}},
        {"*EDIT-120-80#A90&&&@1", {"", "*EDIT", "120-80", "A90", "", "", "", "1"}},
        {"*EDIT+120-80A90&1&2&05/03/2009@1",
         {"EDIT", "120", "", "80A90", "1", "2", "05/03/2009", "1"}},
        {"*APPEND+0-0#A90@1", {"APPEND", "0", "0", "", "", "", "A90", "1"}},
        {"*EDIT+1-2#A90&1&2&3&05/03/2009@1",
         {"EDIT", "1", "2", "A90", "1", "2", "05/03/2009@1", "1"}},
        {"@*EDIT+1-2#A&B&C&D", {"EDIT", "1", "2", "A", "B", "C", "", "*EDIT+1-2#A&B&C&D"}},
        {"*EDIT+1-2#", {"EDIT", "1", "2", "", "", "", "", "*EDIT+1-2#"}},
        {"*@", {"", "", "", "", "", "", "*", ""}},
        {"+-#&&&@", {"", "", "", "", "", "", "", ""}},
        {"*ÇÃO+1-2#Ñ&&&@á", {"ÇÃO", "1", "2", "Ñ", "", "", "", "á"}},
    });
}

TEST(LaunchContextTest, NoArgumentShowsTheMessageOnceAndStops) {
    common::RecordingMessageBoxes boxes;
    common::LaunchContext context;
    context.CodigoAgravo = QStringLiteral("B01.9");
    EXPECT_FALSE(common::runLaunchCheck({}, context, boxes));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].kind, common::MessageBoxes::Kind::Informacao);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("Este módulo é parte integrante do sistema KORVA NET e só pode ser "
                             "aberto pelo mesmo!"));
    EXPECT_EQ(context.CodigoAgravo, QStringLiteral("B01.9"));
    EXPECT_TRUE(context.ModoOperacao.isEmpty());
}

TEST(LaunchContextTest, EmptyModeBecomesAppend) {
    common::RecordingMessageBoxes boxes;
    common::LaunchContext context;
    EXPECT_TRUE(common::runLaunchCheck({QStringLiteral("*+0-0#A90&&&@1")}, context, boxes));
    EXPECT_EQ(context.ModoOperacao, QStringLiteral("APPEND"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST(LaunchContextTest, LaterArgumentOverwritesEveryValue) {
    common::RecordingMessageBoxes boxes;
    common::LaunchContext context;
    EXPECT_TRUE(
        common::runLaunchCheck({QStringLiteral("X*EDIT+120-80#A90&123456&1234567&05/03/2009@1"),
                                QStringLiteral("*+5-6#B24&&&@9")},
                               context, boxes));
    expectCut(context, {"APPEND", "5", "6", "B24", "", "", "", "9"});
}

TEST(LaunchContextTest, CheckLeavesTheDatabaseValuesAlone) {
    common::RecordingMessageBoxes boxes;
    common::LaunchContext context;
    context.CodigoSistema = QStringLiteral("7");
    context.UsaLocalidade = QStringLiteral("1");
    context.MunicipioInstalacao = QStringLiteral("530010");
    EXPECT_TRUE(common::runLaunchCheck({QStringLiteral("*EDIT+1-2#A90&&&@1")}, context, boxes));
    EXPECT_EQ(context.CodigoSistema, QStringLiteral("7"));
    EXPECT_EQ(context.UsaLocalidade, QStringLiteral("1"));
    EXPECT_EQ(context.MunicipioInstalacao, QStringLiteral("530010"));
}

TEST(LaunchContextTest, ProcessWideContextIsOneInstance) {
    common::launchContext().NivelAcesso = QStringLiteral("9");
    EXPECT_EQ(&common::launchContext(), &common::launchContext());
    EXPECT_EQ(common::launchContext().NivelAcesso, QStringLiteral("9"));
}

} // namespace
