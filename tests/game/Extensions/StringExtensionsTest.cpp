/*
 * Covers turning numbers into short display text, the cache behind those texts, type names and the
 * test for blank strings. PrettifyNumber scales a number down by thousands and shares its cache
 * with GetCachedAppend, so both can hand out the very same string. The cache tests compare
 * addresses as well as contents, because callers get references that have to stay valid while
 * other texts are added. NumberText is checked on its own for when it changes to exponent
 * notation.
 */
#include "game/Extensions/StringExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/Extensions/NumberText.h"

namespace game::Extensions::testing_names {
// Its full type name carries three namespaces, which GetStateName has to cut off.
struct ProgressData {};
}  // namespace game::Extensions::testing_names

namespace {

using game::Extensions::NumberText;
using game::Extensions::StringExtensions;

TEST(PrettifyNumber, UnsignedNumbers) {
    struct Case {
        uint64_t number;
        const char* text;
    };
    // 18446744073709551615 divided by 10^18 is 18.44..., cut to 18.4; a zero decimal is dropped,
    // so 1000 reads 1k and not 1.0k.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1k"},
        {1234, "1.2k"},
        {1999, "1.9k"},  // cut, not rounded
        {999999, "999.9k"},
        {1000000, "1M"},
        {1500000, "1.5M"},
        {1000000000, "1B"},
        {1000000000000, "1T"},
        {1000000000000000, "1aa"},
        {999999999999999999, "999.9aa"},  // whole-number arithmetic keeps it below the next suffix
        {1000000000000000000, "1ab"},
        {std::numeric_limits<uint64_t>::max(), "18.4ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtensions::PrettifyNumber(c.number), c.text) << c.number;
}

TEST(PrettifyNumber, DoubleIntAndFloatForms) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(StringExtensions::PrettifyNumber(12.5), "12.5");
    EXPECT_EQ(StringExtensions::PrettifyNumber(999.5), "999.5");
    EXPECT_EQ(StringExtensions::PrettifyNumber(1234.5), "1.2k");
    EXPECT_EQ(StringExtensions::PrettifyNumber(1e6), "1M");
    EXPECT_EQ(StringExtensions::PrettifyNumber(2.5e16), "25aa");
    // The suffixes step by 1000 from aa at 10^15, so bz, the 52nd letter pair, stands at 10^15
    // times 10^153, which is 10^168.
    EXPECT_EQ(StringExtensions::PrettifyNumber(1e168), "1bz");
    EXPECT_EQ(StringExtensions::PrettifyNumber(1e171), "1000bz") << "past the last suffix it stays on it";
    EXPECT_EQ(StringExtensions::PrettifyNumber(-5000.0), "-5000") << "below 1000: the number itself";
    EXPECT_EQ(StringExtensions::PrettifyNumber(std::nan("")), "NaN");
    EXPECT_EQ(StringExtensions::PrettifyNumber(inf), "Infinity");

    EXPECT_EQ(StringExtensions::PrettifyNumber(2500), "2.5k");
    EXPECT_EQ(StringExtensions::PrettifyNumber(-5), "-5");
    EXPECT_EQ(StringExtensions::PrettifyNumber(-2500), "-2500");

    // The float form drops the fraction below 1000, where the double form above keeps 12.5.
    EXPECT_EQ(StringExtensions::PrettifyNumber(12.7f), "12") << "the whole part";
    EXPECT_EQ(StringExtensions::PrettifyNumber(1234.9f), "1.2k");
    EXPECT_EQ(StringExtensions::PrettifyNumber(-12.7f), "-12");
    EXPECT_EQ(StringExtensions::PrettifyNumber(3e19f), "30ab") << "beyond the unsigned range";
    EXPECT_EQ(StringExtensions::PrettifyNumber(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

TEST(CachedTexts, AreBuiltOnceAndServedAgain) {
    const std::string& first = StringExtensions::GetCachedAppend(1.5, "k");
    EXPECT_EQ(first, "1.5k");
    EXPECT_EQ(&StringExtensions::GetCachedAppend(1.5, "k"), &first);
    // The suffix is part of the key, and adding this entry must not move the one `first` refers
    // to.
    EXPECT_NE(&StringExtensions::GetCachedAppend(1.5, "M"), &first);
    // 1500 becomes 1.5 and k, the pair already cached above.
    EXPECT_EQ(&StringExtensions::PrettifyNumber(uint64_t{1500}), &first)
        << "prettified texts share the cache";

    EXPECT_EQ(StringExtensions::GetCachedPrepend(3.0, "x"), "x3");
    EXPECT_EQ(StringExtensions::GetCachedPrepend(0.25, "+"), "+0.25");
    EXPECT_EQ(StringExtensions::GetCachedPrepend(std::numeric_limits<uint64_t>::max(), "#"),
              "#18446744073709551615");
    // 2^53 + 1 has no double of its own: the whole-number form keeps it exact and apart.
    const uint64_t odd = (uint64_t{1} << 53) + 1;
    EXPECT_EQ(StringExtensions::GetCachedPrepend(odd, ""), "9007199254740993");
    // The cast rounds to the nearest double, 2^53; if both forms shared one key, this call would
    // get the text ending in 3 back.
    EXPECT_EQ(StringExtensions::GetCachedPrepend(static_cast<double>(odd), ""), "9007199254740992");
}

TEST(NumberText, ShortestRoundTripInvariantCulture) {
    struct Case {
        double value;
        const char* text;
    };
    // Large values change to exponent form from 1E+15 on only when they have more places than
    // significant digits: 1e15 has 16 places and one digit, while 9007199254740992 fills all 16.
    // Small ones change between 0.0001 and 0.00001, and the exponent has at least two digits.
    const Case cases[] = {
        {0, "0"},
        {1, "1"},
        {-0.5, "-0.5"},
        {1.2, "1.2"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123456789, "123456789"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-2.5e-7, "-2.5E-07"},
        {9007199254740992.0, "9007199254740992"},  // as many places as digits
        {1.2345678901234568e17, "1.2345678901234568E+17"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.value), c.text) << c.value;
    // Widened to double first, 1.7f would read 1.7000000476837158.
    EXPECT_EQ(NumberText(1.7f), "1.7") << "a float is written with a float's digits";
    EXPECT_EQ(NumberText(1e7f), "1E+07");
    EXPECT_EQ(NumberText(16777216.0f), "16777216");
}

TEST(GetStateName, IsTheTypeNameAfterItsNamespaces) {
    using game::Extensions::testing_names::ProgressData;
    const std::string& name = StringExtensions::GetStateName<ProgressData>();
    EXPECT_EQ(name, "ProgressData");
    EXPECT_EQ(&StringExtensions::GetStateName(typeid(ProgressData)), &name);
    EXPECT_EQ(StringExtensions::GetStateName<int>(), "int");
}

TEST(IsNullOrWhitespace, NoneEmptyOrWhiteSpaceOnly) {
    struct Case {
        const char* text;
        bool expected;
    };
    // The Unicode spaces take several bytes in UTF-8, so looking at single bytes is not enough;
    // the lone byte 0xff is no valid UTF-8 and counts as text.
    const Case cases[] = {
        {nullptr, true}, {"", true},        {" \t\r\n\v\f", true}, {"\u00A0\u2003\u3000", true},
        {" a ", false},  {"\u200B", false},  // a zero-width space is not white space
        {"\xff", false}, {"  .", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtensions::IsNullOrWhitespace(c.text), c.expected) << (c.text ? c.text : "(null)");
    EXPECT_TRUE(StringExtensions::IsNullOrWhitespace(std::string("  ")));
}

}  // namespace
