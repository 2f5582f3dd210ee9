/*
 * Covers countdown texts: a float number of seconds is rounded up to whole seconds, split into
 * hours, minutes and seconds or into minutes and seconds, and handed to a label with a format.
 * Each parameterized case checks the split first and then the text call, so both must give the
 * same numbers. WholeSeconds is tested on its own at the limits of int.
 */
#include "game/Extensions/TextLabelExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using game::Extensions::TextLabelExtensions;
using HMS = TextLabelExtensions::HoursMinutesSeconds;
using MS = TextLabelExtensions::MinutesSeconds;

// Records what the label is given: the format and the numbers it writes into it.
struct FakeLabel {
    std::string format;
    std::vector<int> numbers;
    template <class... Numbers>
    void SetText(std::string_view f, Numbers... n) {
        // The view is copied because the text behind it need not outlive the call.
        format = std::string(f);
        // Braces refuse narrowing, so a timer that passed floats instead of ints would fail to
        // compile.
        numbers = {n...};
    }
};

struct HoursCase {
    float seconds;
    HMS expected;
    // GoogleTest finds this by argument-dependent lookup and shows a failing case as 59.2s instead
    // of dumping its bytes.
    friend void PrintTo(const HoursCase& c, std::ostream* os) { *os << c.seconds << "s"; }
};

class HoursTimer : public ::testing::TestWithParam<HoursCase> {};

TEST_P(HoursTimer, SplitsTheSecondsRoundedUp) {
    const auto& tc = GetParam();
    EXPECT_EQ(TextLabelExtensions::SplitHours(tc.seconds), tc.expected);
    FakeLabel label;
    TextLabelExtensions::SetHoursTimerText(label, tc.seconds);
    EXPECT_EQ(label.format, "{0:00}:{1:00}:{2:00}");
    EXPECT_EQ(label.numbers, (std::vector<int>{tc.expected.hours, tc.expected.minutes, tc.expected.seconds}));
}

// Rounding comes before the split: 59.2 becomes 60 and carries into 00:01:00, where splitting
// first could leave 60 in the seconds place.
INSTANTIATE_TEST_SUITE_P(Cases, HoursTimer,
                         ::testing::Values(HoursCase{3725, {1, 2, 5}},       // 01:02:05
                                           HoursCase{86399.5f, {24, 0, 0}},  // 24:00:00
                                           HoursCase{3600, {1, 0, 0}},       // 01:00:00
                                           HoursCase{59.2f, {0, 1, 0}},      // rounded up
                                           HoursCase{0, {0, 0, 0}},
                                           HoursCase{360000, {100, 0, 0}},  // 100 hours keep every digit
                                           HoursCase{-7.5f, {0, 0, 0}}));   // past its end reads zero

struct MinutesCase {
    float seconds;
    MS expected;
    friend void PrintTo(const MinutesCase& c, std::ostream* os) { *os << c.seconds << "s"; }
};

class MinutesTimer : public ::testing::TestWithParam<MinutesCase> {};

TEST_P(MinutesTimer, SplitsTheSecondsRoundedUp) {
    const auto& tc = GetParam();
    EXPECT_EQ(TextLabelExtensions::SplitMinutes(tc.seconds), tc.expected);
    FakeLabel label;
    TextLabelExtensions::SetMinutesTimerText(label, tc.seconds);
    EXPECT_EQ(label.format, "{0:00}:{1:00}");
    EXPECT_EQ(label.numbers, (std::vector<int>{tc.expected.minutes, tc.expected.seconds}));
}

// 125.5 rounds up to 126, which is 2 * 60 + 6; 3600 gives 60 minutes as there is no hours field to
// carry into.
INSTANTIATE_TEST_SUITE_P(Cases, MinutesTimer,
                         ::testing::Values(MinutesCase{0, {0, 0}},        // 00:00
                                           MinutesCase{0.01f, {0, 1}},    // 00:01
                                           MinutesCase{59.999f, {1, 0}},  // 01:00
                                           MinutesCase{125.5f, {2, 6}},   // 02:06
                                           MinutesCase{60, {1, 0}},       // 60 stays 60, not 61
                                           MinutesCase{3600, {60, 0}}));  // minutes are not capped

TEST(WholeSeconds, ValuesOutsideTheIntRangeAreHeldInsteadOfOverflowing) {
    // Converting NaN or an out-of-range float to int is undefined behaviour, so these values have
    // to be caught before the cast.
    EXPECT_EQ(TextLabelExtensions::WholeSeconds(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(TextLabelExtensions::WholeSeconds(-1e30f), 0);
    EXPECT_EQ(TextLabelExtensions::WholeSeconds(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(TextLabelExtensions::WholeSeconds(std::numeric_limits<float>::infinity()),
              std::numeric_limits<int>::max());
    // The largest float below 2^31, which is 2^31 - 128, still fits an int and must pass through
    // unchanged.
    EXPECT_EQ(TextLabelExtensions::WholeSeconds(2147483520.0f), 2147483520);
}

}  // namespace
