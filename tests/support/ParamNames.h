#pragma once
// Readable names for parameterised tests. Each case prints itself (a PrintTo beside its struct), so a
// failure and the list of tests say which case it is, the same on every run; PrintedName turns that
// text into the test's name (letters and digits kept, every other run of characters one underscore).
//
//   void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.size.x << "x" << c.size.y; }
//   INSTANTIATE_TEST_SUITE_P(Sizes, Fit, ::testing::ValuesIn(kCases), testsupport::PrintedName());
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace testsupport {

// "--frames 0" gives "frames_0", "-3.5" gives "minus3_5"; an empty text gives "none".
inline std::string TestNameOf(std::string_view text) {
    std::string name;
    bool gap = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c)) {
            if (gap && !name.empty()) name += '_';
            name += static_cast<char>(c);
            gap = false;
        } else if (c == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
                   (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])))) {
            if (!name.empty()) name += '_';
            name += "minus";
            gap = false;
        } else {
            gap = true;
        }
    }
    return name.empty() ? "none" : name;
}

struct PrintedName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return TestNameOf(::testing::PrintToString(info.param));
    }
};

}  // namespace testsupport
