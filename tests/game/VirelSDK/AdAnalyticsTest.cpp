/*
 * Checks how rewarded-ad callbacks from the mediation SDK become analytics events. A test triggers
 * a fake mediation call, the analytics object under test reacts through handlers it attached in
 * Init, and the fake back ends record what they receive. Ad callbacks have an effect only after
 * Init, whereas resource events and timer switching are called directly and work without it.
 */
#include <gtest/gtest.h>

#include "engine/sdk/fakes/FakeAdMediation.h"
#include "engine/sdk/fakes/FakeAppAnalytics.h"
#include "engine/sdk/fakes/FakeGameAnalytics.h"
#include "engine/sdk/fakes/FakeSocialSdk.h"
#include "game/VirelSDK/Analytics/Analytics.h"

namespace {

using namespace engine::sdk;
using AdAnalytics = game::VirelSDK::Analytics::Analytics;

// The test shares ownership of the fakes with the analytics object, so it can drive and inspect
// the very instances in use. They are declared before analytics because its initialiser reads
// them, and they are therefore destroyed after it.
struct AdAnalyticsTest : ::testing::Test {
    std::shared_ptr<FakeAdMediation> ads = std::make_shared<FakeAdMediation>();
    std::shared_ptr<FakeGameAnalytics> gameAnalytics = std::make_shared<FakeGameAnalytics>();
    std::shared_ptr<FakeAppAnalytics> appAnalytics = std::make_shared<FakeAppAnalytics>();
    std::shared_ptr<FakeSocialSdk> social = std::make_shared<FakeSocialSdk>();
    std::unique_ptr<AdAnalytics> analytics =
        std::make_unique<AdAnalytics>(ads, gameAnalytics, appAnalytics, social);

    // Fills in the ad details that the expected events must repeat. Init is left to the tests,
    // since one of them checks the state before it.
    void SetUp() override {
        ads->rewardedInfo.networkName = "NetA";
        ads->rewardedInfo.placement = "reward";
        ads->rewardedInfo.adUnitId = "rewarded-unit";
    }
};

TEST(AdErrorConversion, MapsTheKnownCodesAndEverythingElseToUnknown) {
    struct Case {
        int code;
        AdErrorKind kind;
    };
    // Besides the four mapped codes, the list tries values that could slip through: 0, an unlisted
    // negative, and 1000, which differs from the offline code only in its sign.
    for (const Case& c :
         {Case{-1000, AdErrorKind::Offline}, Case{204, AdErrorKind::NoFill},
          Case{-5001, AdErrorKind::InternalError}, Case{-5603, AdErrorKind::InvalidRequest},
          Case{-42, AdErrorKind::Unknown}, Case{0, AdErrorKind::Unknown}, Case{1000, AdErrorKind::Unknown}}) {
        EXPECT_EQ(AdAnalytics::ConvertToAdError(c.code), c.kind) << c.code;
    }
}

// The analytics object already exists here, so empty records show that construction alone attaches
// no handlers.
TEST_F(AdAnalyticsTest, NothingIsSentBeforeInit) {
    ads->DisplayRewarded();
    ads->PayRewardedRevenue(0.5);
    EXPECT_TRUE(gameAnalytics->timerCalls.empty());
    EXPECT_TRUE(social->appEvents.empty());
    EXPECT_TRUE(gameAnalytics->adRevenueHooks.empty());
}

TEST_F(AdAnalyticsTest, DisplayedThenHiddenGivesOneShowEventTimedByTheAdTimer) {
    analytics->Init();
    // The fake timer reports this value, so finding 31250 in the event shows the duration was read
    // from the timer named adTimer and not measured elsewhere.
    gameAnalytics->timerElapsed["adTimer"] = 31250;
    ads->DisplayRewarded();
    ads->HideRewarded();
    EXPECT_EQ(gameAnalytics->timerCalls, (std::vector<std::string>{"start:adTimer", "stop:adTimer"}));
    EXPECT_EQ(gameAnalytics->adEvents,
              (std::vector<AdEvent>{{AdAction::Show, AdType::RewardedVideo, "NetA", "reward", 31250, {}}}));
}

// A failed show carries no duration: the braces before the error kind are an empty value, and no
// adTimer result belongs there.
TEST_F(AdAnalyticsTest, DisplayFailureGivesAFailedShowOfTheConvertedKind) {
    analytics->Init();
    ads->FailRewardedDisplay(204);
    ads->FailRewardedDisplay(-42);
    EXPECT_EQ(
        gameAnalytics->adEvents,
        (std::vector<AdEvent>{
            {AdAction::FailedShow, AdType::RewardedVideo, "NetA", "reward", {}, AdErrorKind::NoFill},
            {AdAction::FailedShow, AdType::RewardedVideo, "NetA", "reward", {}, AdErrorKind::Unknown}}));
}

TEST_F(AdAnalyticsTest, ClickGivesAClickedEvent) {
    analytics->Init();
    ads->ClickRewarded();
    EXPECT_EQ(gameAnalytics->adEvents,
              (std::vector<AdEvent>{{AdAction::Clicked, AdType::RewardedVideo, "NetA", "reward", {}, {}}}));
}

TEST_F(AdAnalyticsTest, OneRevenueNotificationGivesExactlyOneImpressionEventPerBackEnd) {
    analytics->Init();
    analytics->Init();  // a second start must not double the handlers
    ads->PayRewardedRevenue(0.0125);
    // ASSERT rather than EXPECT, because the lines below index element 0 and must not run on an
    // empty list.
    ASSERT_EQ(social->appEvents.size(), 1u);
    EXPECT_EQ(social->appEvents[0].name, "AdImpression");
    // The social event stores a float, so the expected value needs the f suffix: 0.0125 as a
    // double is not exactly equal to its float rounding. The app analytics event further down
    // keeps the double.
    EXPECT_EQ(social->appEvents[0].valueToSum, 0.0125f);
    EXPECT_EQ(social->appEvents[0].parameters, (EventParameters{{"AdType", std::string("REWARDED")}}));
    ASSERT_EQ(appAnalytics->events.size(), 1u);
    EXPECT_EQ(appAnalytics->events[0].name, AppAnalyticsNames::AdImpressionEvent);
    EXPECT_EQ(appAnalytics->events[0].parameters,
              (EventParameters{{"currency", std::string("USD")}, {"value", 0.0125}}));
    EXPECT_EQ(gameAnalytics->adRevenueHooks.size(), 1u);
    // The hook must receive the same mediation object, since the pointers are compared and not
    // their contents.
    EXPECT_EQ(gameAnalytics->adRevenueHooks[0], ads);
}

TEST_F(AdAnalyticsTest, ItsHandlersLeaveTheMediationSdkWithIt) {
    analytics->Init();
    // Confirms that a handler was attached, so that the zero counts after the reset mean removal
    // and not that nothing was ever there.
    EXPECT_EQ(ads->RewardedHidden.Count(), 1u);
    // The fixture still owns the mediation fake, which outlives the analytics object. A handler
    // left behind would then call into a destroyed object.
    analytics.reset();
    EXPECT_EQ(ads->RewardedRevenuePaid.Count(), 0u);
    EXPECT_EQ(ads->RewardedDisplayed.Count(), 0u);
    EXPECT_EQ(ads->RewardedClicked.Count(), 0u);
    EXPECT_EQ(ads->RewardedHidden.Count(), 0u);
    EXPECT_EQ(ads->RewardedDisplayFailed.Count(), 0u);
}

TEST_F(AdAnalyticsTest, ResourceEventCarriesOnlyTheLevelFieldsThatAreSet) {
    // The two calls set opposite level arguments: the order "3" must yield level_order alone, and
    // the name "Soup" must yield level_name alone. Init is not needed for these direct sends.
    analytics->SendResourceEvent(ResourceFlowType::Source, "Coin", 20, "Reward", "LevelEnd", "3", "");
    analytics->SendResourceEvent(ResourceFlowType::Sink, "Coin", 5, "Shop", "Hint", "", "Soup");
    ASSERT_EQ(gameAnalytics->resourceEvents.size(), 2u);
    EXPECT_EQ(
        gameAnalytics->resourceEvents[0],
        (ResourceEvent{ResourceFlowType::Source, "Coin", 20, "Reward", "LevelEnd", {{"level_order", "3"}}}));
    EXPECT_EQ(gameAnalytics->resourceEvents[1].customFields, (EventFields{{"level_name", "Soup"}}));
}

TEST_F(AdAnalyticsTest, FocusPausesAndResumesTheAdTimer) {
    // The argument tells whether the game has focus: false pauses the timer and true resumes it.
    analytics->ToggleAdTimer(false);
    analytics->ToggleAdTimer(true);
    EXPECT_EQ(gameAnalytics->timerCalls, (std::vector<std::string>{"pause:adTimer", "resume:adTimer"}));
}

}  // namespace
