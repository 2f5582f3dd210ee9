/*
 * Feeds configuration text to RemoteConfigManager through a fake analytics service and checks the
 * values it then reports and the lines it logs. The usual path is Read, which stores the text in
 * the fake and calls Initialize, followed by the getters and the captured log. Two kinds of
 * failure are kept apart: a bad member affects just its own value, while text that is unusable as
 * a whole leaves the defaults in place and logs an error. In both cases Initialize still completes
 * successfully, so the log is what tells them apart. ParseInt and GetLevelsOrder are tested
 * directly, without a manager.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/sdk/fakes/FakeGameAnalytics.h"
#include "game/Analytics/AbTesting/RemoteConfigManager.h"
#include "game/SaveLoad/JsonObjectSerializer.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using game::Analytics::AbTesting::InterstitialType;
using game::Analytics::AbTesting::ParseInt;
using game::Analytics::AbTesting::ProgressBarType;
using game::Analytics::AbTesting::RemoteConfigManager;

struct RemoteConfig : ::testing::Test {
    // Declared before the manager, which is constructed from it. Both share the one fake, so a
    // test can change what the service answers after the manager exists.
    std::shared_ptr<engine::sdk::FakeGameAnalytics> analytics =
        std::make_shared<engine::sdk::FakeGameAnalytics>();
    RemoteConfigManager manager{analytics};
    game::SaveLoad::JsonObjectSerializer serializer;
    LogCapture log;

    // Success here does not mean that the text was usable: the tests with broken text go through
    // this helper as well and expect the same result.
    void Read(std::string json) {
        analytics->remoteConfigs = std::move(json);
        EXPECT_TRUE(manager.Initialize(serializer).IsSucceeded()) << "complete on return";
    }
    // Keeps the order of logging and the full text, so tests can compare exact wording and number
    // of warnings at once.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines())
            if (line.level == LogLevel::Warning) out.push_back(line.Full());
        return out;
    }
};

TEST_F(RemoteConfig, DefaultsBeforeInitialize) {
    EXPECT_EQ(manager.InterstitialType(), InterstitialType::LevelStart);
    EXPECT_EQ(manager.ProgressBarType(), ProgressBarType::None);
    // This getter returns an optional, so the check is for "no value"; a level of 0 would count as
    // present and fail it.
    EXPECT_FALSE(manager.FirstRateUsShowLevelIndex());
    EXPECT_FALSE(manager.RateUsShowFrequency());
}

TEST_F(RemoteConfig, ReadyIsTheServiceFlag) {
    EXPECT_FALSE(manager.IsRemoteConfigsReady());
    // The flag is set after the manager was built and without Initialize, so the manager must ask
    // the service at each call and not keep a copy.
    analytics->remoteConfigsReady = true;
    EXPECT_TRUE(manager.IsRemoteConfigsReady());
}

struct EnumCase {
    std::string json;
    InterstitialType interstitial;
    ProgressBarType progressBar;
};

// Joins the fixture with a parameter, so each case gets a new manager and log along with Read and
// Warnings.
class RemoteConfigEnums : public RemoteConfig, public ::testing::WithParamInterface<EnumCase> {};

TEST_P(RemoteConfigEnums, NamesInAnyCaseWithSurroundingSpaceAndNumbersOfValuesAreAccepted) {
    Read(GetParam().json);
    EXPECT_EQ(manager.InterstitialType(), GetParam().interstitial);
    EXPECT_EQ(manager.ProgressBarType(), GetParam().progressBar);
    // The cases leave out both rate-us members, so this also shows that their absence brings no
    // warning, unlike that of the two enumerations.
    EXPECT_TRUE(Warnings().empty());
    EXPECT_FALSE(manager.FirstRateUsShowLevelIndex());
    EXPECT_FALSE(manager.RateUsShowFrequency());
}

// In the raw strings \t and \n stay as JSON escapes, which the parser turns into a real tab and
// line break before the value is trimmed. A number may come bare or as text: " 3 " is trimmed to 3
// and gives MarkPerTier. The last case carries a member the manager does not know, which is
// ignored without a warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteConfigEnums,
    ::testing::Values(
        EnumCase{R"({"InterstitialType": "beforefinaldish", "ProgressBarType": "MarkPerTier"})",
                 InterstitialType::BeforeFinalDish, ProgressBarType::MarkPerTier},
        EnumCase{R"({"InterstitialType": " \tBeforeFinalDish\n ", "ProgressBarType": "  SINGLESTAR "})",
                 InterstitialType::BeforeFinalDish, ProgressBarType::SingleStar},
        EnumCase{R"({"InterstitialType": "1", "ProgressBarType": " 3 "})", InterstitialType::BeforeFinalDish,
                 ProgressBarType::MarkPerTier},
        EnumCase{R"({"InterstitialType": 1, "ProgressBarType": 1})", InterstitialType::BeforeFinalDish,
                 ProgressBarType::StarPerTier},
        EnumCase{R"({"InterstitialType": "LevelStart", "ProgressBarType": "None", "Unknown": "x"})",
                 InterstitialType::LevelStart, ProgressBarType::None}));

TEST_F(RemoteConfig, InvalidValueLogsTheExactWarningAndGivesTheZeroValue) {
    Read(R"({"InterstitialType": "BeforeFinalDish", "ProgressBarType": "Stars"})");
    // The bad progress bar value does not undo the good one read beside it.
    EXPECT_EQ(manager.InterstitialType(), InterstitialType::BeforeFinalDish);
    EXPECT_EQ(manager.ProgressBarType(), ProgressBarType::None);
    // Both enumerations use this same wording, so when two warnings are expected only their order
    // and the quoted value tell which is which.
    EXPECT_EQ(Warnings(),
              (std::vector<std::string>{"Interstitials type 'Stars' is invalid. Using default..."}));
}

TEST_F(RemoteConfig, WarningQuotesTheValueAsDelivered) {
    Read(R"({"InterstitialType": " Soon ", "ProgressBarType": "7"})");
    EXPECT_EQ(manager.InterstitialType(), InterstitialType::LevelStart);
    EXPECT_EQ(manager.ProgressBarType(), ProgressBarType::None) << "7 is no value of the enumeration";
    // The spaces around Soon are kept in the message although they are trimmed for matching. The
    // interstitial value is reported before the progress bar.
    EXPECT_EQ(Warnings(),
              (std::vector<std::string>{"Interstitials type ' Soon ' is invalid. Using default...",
                                        "Interstitials type '7' is invalid. Using default..."}));
}

// A missing member is handled as empty text, which names no value, so each of the two enumerations
// warns once.
TEST_F(RemoteConfig, EmptyObjectWarnsTwiceWithNothingBetweenTheQuotes) {
    Read("{}");
    EXPECT_EQ(manager.InterstitialType(), InterstitialType::LevelStart);
    EXPECT_EQ(manager.ProgressBarType(), ProgressBarType::None);
    const std::string empty = "Interstitials type '' is invalid. Using default...";
    EXPECT_EQ(Warnings(), (std::vector<std::string>{empty, empty}));
}

TEST_F(RemoteConfig, NullMembersCountAsMissing) {
    Read(R"({"InterstitialType": null, "ProgressBarType": "StarPerTier", "FirstRateUsLevel": null})");
    // One warning, from the null interstitial; the null level stays empty without a word.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Interstitials type '' is invalid. Using default..."}));
    EXPECT_FALSE(manager.FirstRateUsShowLevelIndex());
}

TEST_F(RemoteConfig, RateUsNumbersAreReadAndInvalidOnesStayEmptySilently) {
    Read(R"({"InterstitialType": "LevelStart", "ProgressBarType": "None", "FirstRateUsLevel": "5",
             "RateUsFrequency": "five"})");
    // The number arrives as text and is reported unchanged: "5" gives 5, with no shift to a
    // zero-based index.
    EXPECT_EQ(manager.FirstRateUsShowLevelIndex(), 5);
    EXPECT_FALSE(manager.RateUsShowFrequency());
    // Checks every level of the log, not just warnings, so the unreadable "five" must leave no
    // trace at all.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(RemoteConfigParseInt, DecimalIntegersOnly) {
    struct Case {
        const char* text;
        std::optional<int32_t> expected;
    };
    // Space around the number and one leading sign are accepted. The range is that of a 32-bit
    // integer: 2147483647 is read, while 2147483648, one more, gives no value and is neither
    // wrapped nor clamped. A second sign, a fraction, a hexadecimal prefix or a space between
    // digits refuses the whole text.
    for (const Case& c :
         {Case{"5", 5}, Case{" -3 ", -3}, Case{"+7", 7}, Case{"\t42\n", 42}, Case{"2147483647", 2147483647},
          Case{"-2147483648", INT32_MIN}, Case{"2147483648", {}}, Case{"five", {}}, Case{"5.0", {}},
          Case{"", {}}, Case{"  ", {}}, Case{"+", {}}, Case{"+-5", {}}, Case{"0x10", {}}, Case{"1 2", {}}}) {
        EXPECT_EQ(ParseInt(c.text), c.expected) << "'" << c.text << "'";
    }
}

TEST(RemoteConfigLevelsOrder, AListOfNamesIsReadAndAnythingElseLogsTheJsonAndGivesNone) {
    game::SaveLoad::JsonObjectSerializer serializer;
    struct Case {
        const char* json;
        std::vector<std::string> expected;
        bool error;
    };
    // One wrong element discards the whole list: ["Level1", 3] gives nothing, not Level1 alone. An
    // empty array is a valid answer with the same empty result as a failure, so only the log
    // separates the two.
    for (const Case& c : {Case{R"(["Level2", "Level1"])", {"Level2", "Level1"}, false}, Case{"[]", {}, false},
                          Case{R"(["Level1", 3])", {}, true}, Case{R"({"Level1": 0})", {}, true},
                          Case{"null", {}, true}, Case{"[\"Level1\"", {}, true}, Case{"", {}, true}}) {
        SCOPED_TRACE(c.json);
        // A new capture for each case, so the line count below starts from zero.
        LogCapture log;
        auto order = RemoteConfigManager::GetLevelsOrder(c.json, serializer);
        ASSERT_TRUE(order.IsSucceeded()) << "complete on return, failures included";
        EXPECT_EQ(order.Result(), c.expected);
        // The message goes on with the parser's reason after the colon; the check covers just the
        // part before it.
        const std::string line = std::string(RemoteConfigManager::LogPrefix) +
                                 "got error on parsing levels order json " + c.json + ": ";
        EXPECT_EQ(log.Contains(LogLevel::Error, line), c.error);
        EXPECT_EQ(log.Lines().size(), c.error ? 1u : 0u);
    }
}

class RemoteConfigUnusable : public RemoteConfig, public ::testing::WithParamInterface<std::string> {};

TEST_P(RemoteConfigUnusable, IsLoggedAsAnErrorAndChangesNothing) {
    Read(GetParam());
    EXPECT_EQ(manager.InterstitialType(), InterstitialType::LevelStart);
    EXPECT_EQ(manager.ProgressBarType(), ProgressBarType::None);
    EXPECT_FALSE(manager.FirstRateUsShowLevelIndex());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Remote configuration is not a JSON object, keeping the defaults"));
    // An empty object warns twice, but here there is no warning: reading stops before any member
    // is looked up.
    EXPECT_TRUE(Warnings().empty());
}

// In turn: an object cut short, empty text, text that is not JSON, valid JSON of the wrong kind
// twice, and a complete object with more text after it.
INSTANTIATE_TEST_SUITE_P(Texts, RemoteConfigUnusable,
                         ::testing::Values(R"({"InterstitialType": )", "", "not json", R"(["LevelStart"])",
                                           R"("BeforeFinalDish")", "{} {}"));

// Nested arrays `levels` deep in all, the object itself counting as the first, under `member`.
std::string NestedConfig(const std::string& member, int levels, const std::string& container = "[]") {
    // The outer object takes one level, so 64 levels means 63 containers inside it. Pass at least
    // 2: with 1 the array form would leave the member without a value.
    const int inner = levels - 1;
    std::string open = container == "[]" ? "[" : "{\"a\":";
    std::string close = container == "[]" ? "]" : "}";
    // The interstitial value is a marker: it differs from the default, so seeing it later proves
    // that the configuration was read.
    std::string text = R"({"InterstitialType": "BeforeFinalDish", ")" + member + "\": ";
    text.reserve(text.size() + static_cast<size_t>(inner) * (open.size() + close.size()) + 2);
    for (int i = 0; i < inner; ++i)
        text += open;
    // An empty array is complete as it is, but the innermost object needs a value for its member:
    // three levels give {"a":{"a":0}} under the member.
    text += container == "[]" ? "" : "0";
    for (int i = 0; i < inner; ++i)
        text += close;
    return text + "}";
}

// One nesting depth to try; container is "[]" for arrays or "{}" for objects, and read says
// whether the manager should accept the text.
struct NestingCase {
    const char* name;
    std::string member;
    int levels;
    std::string container;
    bool read;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NestingCase. It prints the short name in place of the struct's raw bytes.
void PrintTo(const NestingCase& c, std::ostream* os) {
    *os << c.name;
}

class RemoteConfigNesting : public RemoteConfig, public ::testing::WithParamInterface<NestingCase> {};

// A configuration nested deeper than any save file may be is refused whole before anything reads it:
// a value 100,000 deep would otherwise exhaust the stack at every start.
TEST_P(RemoteConfigNesting, IsReadUpToSixtyFourLevelsAndRefusedBeyond) {
    const NestingCase& c = GetParam();
    Read(NestedConfig(c.member, c.levels, c.container));
    EXPECT_EQ(engine::EnumToString(manager.InterstitialType()), c.read ? "BeforeFinalDish" : "LevelStart");
    EXPECT_EQ(log.Contains(LogLevel::Error,
                           "Remote configuration nests deeper than 64 levels, keeping the defaults"),
              !c.read);
    // The longest case is about 200,000 characters, so a message that quoted the configuration
    // would exceed this limit at once.
    for (const auto& line : log.Lines())
        EXPECT_LT(line.Full().size(), 200u) << "the text itself is not logged";
}

// 64 and 65 levels pin both sides of the limit. The member nobody reads is refused too, because
// depth is judged over the whole text and not per value used. The names become part of the test
// names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteConfigNesting,
    ::testing::Values(NestingCase{"SixtyFourLevels", "LevelsOrderJson", 64, "[]", true},
                      NestingCase{"SixtyFiveLevels", "LevelsOrderJson", 65, "[]", false},
                      NestingCase{"SixtyFiveLevelsOfObjects", "LevelsOrderJson", 65, "{}", false},
                      NestingCase{"SixtyFiveLevelsInAMemberNobodyReads", "Unknown", 65, "[]", false},
                      NestingCase{"AHundredThousandLevels", "LevelsOrderJson", 100000, "[]", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfig, FailingServiceIsLoggedAndChangesNothing) {
    struct Failing : engine::sdk::FakeGameAnalytics {
        std::string GetRemoteConfigsContentAsString() const override { throw std::runtime_error("offline"); }
    };
    // A separate manager is needed because the fixture's own is tied to a service that does not
    // throw. The exception must not leave Initialize; its message ends up in the log.
    RemoteConfigManager failing(std::make_shared<Failing>());
    EXPECT_TRUE(failing.Initialize(serializer).IsSucceeded());
    EXPECT_EQ(failing.InterstitialType(), InterstitialType::LevelStart);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "offline"));
}

}  // namespace

namespace {

TEST(RemoteConfigContent, TheShippedDefaultsReadWithoutAWarning) {
    std::ifstream in(std::string(COOKING_DEFAULT_CONTENT_DIR) + "/config/remote-config.json",
                     std::ios::binary);
    // Stops here if the file cannot be opened; otherwise the checks below would fail on empty text
    // and hide the real cause.
    ASSERT_TRUE(in);
    auto analytics = std::make_shared<engine::sdk::FakeGameAnalytics>();
    analytics->remoteConfigs.assign(std::istreambuf_iterator<char>(in), {});
    RemoteConfigManager manager(analytics);
    game::SaveLoad::JsonObjectSerializer serializer;
    LogCapture log;
    EXPECT_TRUE(manager.Initialize(serializer).IsSucceeded());
    EXPECT_TRUE(log.Lines().empty());
    // The manager's built-in value is None, so StarPerTier can only have come from the file.
    EXPECT_EQ(manager.ProgressBarType(), ProgressBarType::StarPerTier);
    EXPECT_TRUE(manager.FirstRateUsShowLevelIndex().has_value());
}

}  // namespace
