#pragma once

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace testnames {

// A case description as a test name: ASCII letters and digits, every other run of characters one
// underscore, and a leading underscore before a digit (CTest would read a leading number as the
// case's index). The same description gives the same name on every run.
inline std::string fromDescription(const std::string& description) {
    std::string name;
    bool gap = false;
    for (const char c : description) {
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) {
            gap = !name.empty();
            continue;
        }
        if (gap || (name.empty() && c >= '0' && c <= '9')) {
            name += '_';
        }
        gap = false;
        name += c;
    }
    return name;
}

// Name generator for a parameterised suite whose cases carry a `what` description.
struct ByWhat {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return fromDescription(info.param.what);
    }
};

} // namespace testnames
