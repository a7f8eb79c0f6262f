#include "common/OptionSet.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionSetTest, ListedWhenFramedByAsterisks) {
    const struct {
        const char* text;
        const char* set;
        bool expected;
    } cases[] = {
        {"9", "*1*2*9*", true},  {"3", "*1*2*9*", false}, {"1*2", "*1*2*9*", true},
        {"m", "*M*F*I*", false}, {"M", "*M*F*I*", true},  {"", "*1*2*9*", false},
        {"12", "*1*2*", false},  {"10", "*1*10*", true},  {"1", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + c.set);
        EXPECT_EQ(common::isListedOption(QString::fromUtf8(c.text), QString::fromUtf8(c.set)),
                  c.expected);
    }
}

} // namespace
