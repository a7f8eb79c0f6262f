#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, OwnOptionsAreTakenOutBeforeTheLaunchArguments) {
    const auto line = app::parseCommandLine({"--script", "a.scn", "X*EDIT+1-2#A90&1&2&05/03/2009@1",
                                             "--ini", "/tmp/K.ini", "--journal", "/tmp/drafts"});
    EXPECT_TRUE(line.error.isEmpty());
    EXPECT_EQ(line.scriptPath, QString("a.scn"));
    EXPECT_EQ(line.iniPath, QString("/tmp/K.ini"));
    EXPECT_EQ(line.journalFolder, QString("/tmp/drafts"));
    EXPECT_EQ(line.launchArguments, QStringList{"X*EDIT+1-2#A90&1&2&05/03/2009@1"});
}

TEST(CommandLine, NoArgumentsGiveNoLaunchArguments) {
    const auto line = app::parseCommandLine({});
    EXPECT_TRUE(line.error.isEmpty());
    EXPECT_FALSE(line.scriptPath);
    EXPECT_FALSE(line.journalFolder);
    EXPECT_TRUE(line.launchArguments.isEmpty());
}

TEST(CommandLine, BadOptionsAreReported) {
    EXPECT_FALSE(app::parseCommandLine({"--script"}).error.isEmpty());
    EXPECT_FALSE(app::parseCommandLine({"--journal"}).error.isEmpty());
    EXPECT_FALSE(app::parseCommandLine({"--verbose"}).error.isEmpty());
}

} // namespace
