#include "app/ScenarioScript.h"

#include <gtest/gtest.h>

namespace {

TEST(ScenarioScript, ReadsActionsAndExpectationsKeepingTheRestOfTheLine) {
    const auto script = app::parseScenario("# a comment\n"
                                           "today 05/03/2009\n"
                                           "\n"
                                           "launch X*APPEND+120-80#A90&&&@1\r\n"
                                           "  type O'BRIEN 100%_\\\n"
                                           "expect text EdtNome O'BRIEN  \n"
                                           "expect text EdtVazio\n"
                                           "expect message Atenção: Data inválida!\n"
                                           "expect sql select 1 => 1\n");
    ASSERT_TRUE(script.error.isEmpty()) << script.error.toStdString();
    ASSERT_EQ(script.steps.size(), 7);
    EXPECT_EQ(script.steps[0].verb, "today");
    EXPECT_EQ(script.steps[0].line, 2);
    EXPECT_EQ(script.steps[1].argument, "X*APPEND+120-80#A90&&&@1");
    EXPECT_EQ(script.steps[2].argument, "O'BRIEN 100%_\\");
    EXPECT_EQ(script.steps[3].what, "text");
    EXPECT_EQ(script.steps[3].argument, "EdtNome O'BRIEN  ");
    EXPECT_EQ(script.steps[4].argument, "EdtVazio");
    EXPECT_EQ(script.steps[5].argument, "Atenção: Data inválida!");
    EXPECT_EQ(script.steps[6].line, 9);
}

TEST(ScenarioScript, AnUnknownLineIsAnErrorNamingIt) {
    EXPECT_EQ(app::parseScenario("today 01/01/2009\nfly away\n").error,
              "line 2: unknown action 'fly'");
    EXPECT_EQ(app::parseScenario("expect colour X red\n").error,
              "line 1: unknown expectation 'colour'");
}

} // namespace
