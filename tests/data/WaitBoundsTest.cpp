#include "data/ConnectionProfile.h"

#include <gtest/gtest.h>

namespace {

using data::ConnectionProfile;
using data::IniFile;
using std::chrono::seconds;

TEST(WaitBounds, EachBoundIsAWholeNumberOfSecondsAndAnythingElseTakesItsDefault) {
    const struct {
        const char* lines;
        seconds lock, statement, network;
    } cases[] = {
        {"", seconds(10), seconds(30), seconds(30)},
        {"LockTimeout=3\nStatementTimeout=45\nNetworkTimeout=20", seconds(3), seconds(45),
         seconds(20)},
        {"locktimeout= 4 ", seconds(4), seconds(30), seconds(30)},
        // No bound can be switched off: no wait is without end.
        {"LockTimeout=0\nStatementTimeout=-5\nNetworkTimeout=", seconds(10), seconds(30),
         seconds(30)},
        {"LockTimeout=1.5\nStatementTimeout=30s\nNetworkTimeout=x", seconds(10), seconds(30),
         seconds(30)},
    };
    for (const auto& c : cases) {
        const ConnectionProfile p =
            ConnectionProfile::read(IniFile::parse(QByteArray("[CONEXAO]\n") + c.lines + "\n"));
        EXPECT_EQ(p.bounds.lock, c.lock) << c.lines;
        EXPECT_EQ(p.bounds.statement, c.statement) << c.lines;
        EXPECT_EQ(p.bounds.network, c.network) << c.lines;
    }
}

TEST(WaitBounds, AnAnswerIsAwaitedForTheStatementBoundAndTheNetworkBound) {
    const ConnectionProfile p = ConnectionProfile::read(
        IniFile::parse("[CONEXAO]\nStatementTimeout=7\nNetworkTimeout=5\nPort=x\n"));
    EXPECT_EQ(p.bounds.answer(), std::chrono::milliseconds(12000));
}

} // namespace
