#pragma once
// Readable names for the cases of a parameterised test: a case's `what` ("cut short") becomes its
// part of the test's name ("CutShort"), so a failing case says which one it is.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testsupport {

template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    bool upper = true;
    for (const char* c = info.param.what; *c; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c))) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        upper = false;
    }
    return name;
}

}  // namespace testsupport
