#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/sdk/HostInfo.h"
#include "engine/sdk/desktop/DesktopAdMediation.h"
#include "engine/sdk/desktop/DesktopAppAnalytics.h"
#include "engine/sdk/desktop/DesktopGameAnalytics.h"
#include "engine/sdk/desktop/DesktopSdks.h"
#include "engine/sdk/desktop/DesktopSocialSdk.h"
#include "support/TempFolder.h"

namespace {

using namespace engine::sdk;
using engine::World;
using nlohmann::json;

// Sixty frames of this length make one second, so the frame counts below can be read as sixtieths
// of a second.
constexpr float Step = 1.0f / 60.0f;

// Reads the file anew on every call. A line that is not valid JSON makes json::parse throw, which
// fails the test.
std::vector<json> Journal(const testsupport::TempFolder& folder) {
    std::vector<json> out;
    for (const auto& line : folder.Lines(AnalyticsJournalFileName))
        out.push_back(json::parse(line));
    return out;
}

struct DesktopSdks : ::testing::Test {
    testsupport::TempFolder data;
    testsupport::TempFolder content;
    World world;
    // Shared with the ad service, so that a test can ask whether an overlay or banner is being
    // shown.
    std::shared_ptr<NullAdPresenter> presenter = std::make_shared<NullAdPresenter>(world);
    float remoteConfigSeconds = 0.0f;

    void SetUp() override {
        content.Write("config/remote-config.json", R"({"InterstitialType": "LevelStart"})");
    }
    template <class T>
    T& Get() {
        // Binding waits for the first Get so that a test can still change remoteConfigSeconds or
        // the files. Later calls resolve from the same bindings, so changing remoteConfigSeconds
        // after that no longer reaches BindDesktopSdks.
        if (!_bound)
            BindDesktopSdks(
                world.ProjectContainer(), world,
                {data.Path(), content.Path(), DesktopAdSettings{}, presenter, remoteConfigSeconds});
        _bound = true;
        return world.ProjectContainer().Resolve<T>();
    }

private:
    bool _bound = false;
};

TEST_F(DesktopSdks, EveryAnalyticsCallIsOneJsonLineInTheDataFolder) {
    Get<IGameAnalytics>().NewDesignEvent("TimeTracked", {{"level", "Soup"}, {"time", "12.5"}});
    Get<IGameAnalytics>().NewProgressionEvent(ProgressionStatus::Start, "Level", "Soup");
    Get<IGameAnalytics>().NewAdEvent(
        {AdAction::FailedShow, AdType::RewardedVideo, "Net", "", {}, AdErrorKind::NoFill});
    Get<IAppAnalytics>().LogEvent("ad_impression", {{"currency", std::string("USD")}, {"value", 0.25}});
    Get<ISocialSdk>().LogAppEvent("AdImpression", 0.25f, {{"AdType", std::string("REWARDED")}});

    auto lines = Journal(data);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["sdk"], "game-analytics");
    EXPECT_EQ(lines[0]["call"], "design");
    EXPECT_EQ(lines[0]["eventId"], "TimeTracked");
    // Design event fields are given as text and stay text: "12.5" is not turned into a number,
    // unlike the 0.25 passed to app analytics below.
    EXPECT_EQ(lines[0]["fields"], (json{{"level", "Soup"}, {"time", "12.5"}}));
    EXPECT_EQ(lines[1]["status"], "Start");
    // The parts of a progression are joined with a colon.
    EXPECT_EQ(lines[1]["progression"], "Level:Soup");
    EXPECT_EQ(lines[2]["action"], "FailedShow");
    EXPECT_EQ(lines[2]["error"], "NoFill");
    EXPECT_EQ(lines[3]["sdk"], "app-analytics");
    EXPECT_EQ(lines[3]["parameters"], (json{{"currency", "USD"}, {"value", 0.25}}));
    EXPECT_EQ(lines[4]["sdk"], "social");
    EXPECT_FLOAT_EQ(lines[4]["valueToSum"].get<float>(), 0.25f);
    for (const auto& line : lines)
        EXPECT_TRUE(line.contains("utc"));
}

TEST_F(DesktopSdks, AnUnwritableDataFolderOnlyLogs) {
    testsupport::TempFolder other;
    // A regular file takes the place of the journal's parent folder, so the folder cannot be
    // created and no line can be appended.
    other.Write("blocker", "a file where the folder should be");
    EventJournal journal(other.Path() / "blocker" / AnalyticsJournalFileName);
    engine::LogCapture log;
    journal.Write("game-analytics", "design", {{"eventId", "A"}});
    journal.Write("game-analytics", "design", {{"eventId", "B"}});
    // Two writes fail but the complaint appears once; the content of the second event still
    // reaches the log.
    EXPECT_EQ(log.Count("Cannot append to"), 1u);
    EXPECT_TRUE(log.Contains("\"eventId\":\"B\""));
}

TEST_F(DesktopSdks, RemoteConfigurationFromContentIsReadyAsSoonAsInitialiseReturns) {
    auto& analytics = Get<IGameAnalytics>();
    // A whole second passes without Initialize, which shows that time alone does not make the
    // configuration ready.
    world.RunFrames(60, Step);
    EXPECT_FALSE(analytics.IsRemoteConfigsReady()) << "not before the SDK is started";
    analytics.Initialize();
    // With the default delay of 0 no frame has to run between Initialize and this check.
    EXPECT_TRUE(analytics.IsRemoteConfigsReady());
    EXPECT_EQ(analytics.GetRemoteConfigsContentAsString(), R"({"InterstitialType": "LevelStart"})");
}

TEST_F(DesktopSdks, ADelaySettingMakesTheRemoteConfigurationWaitThatLong) {
    // Must come before the first Get, which passes the delay on to BindDesktopSdks.
    remoteConfigSeconds = 0.5f;
    auto& analytics = Get<IGameAnalytics>();
    analytics.Initialize();
    world.RunFrames(1, Step);
    EXPECT_FALSE(analytics.IsRemoteConfigsReady());
    // 1 + 24 frames are 25/60, about 0.42 seconds, just short of the delay. The 12 further frames
    // allowed below reach 37/60, about 0.62 seconds, so the configuration has to become ready in
    // between.
    world.RunFrames(24, Step);
    EXPECT_FALSE(analytics.IsRemoteConfigsReady()) << "ready before its delay";
    EXPECT_TRUE(world.RunUntil([&] { return analytics.IsRemoteConfigsReady(); }, 12, Step));
    EXPECT_EQ(analytics.GetRemoteConfigsContentAsString(), R"({"InterstitialType": "LevelStart"})");
}

TEST_F(DesktopSdks, RemoteConfigurationInTheDataFolderWinsAndIsDeliveredEvenWhenMalformed) {
    // SetUp has already put a valid file into the content folder, so getting this cut-off text
    // back proves that the data folder takes precedence. It also shows that the text is passed on
    // unparsed, which leaves handling of malformed JSON to the caller.
    data.Write("remote-config.json", R"({"InterstitialType": )");
    auto& analytics = Get<IGameAnalytics>();
    analytics.Initialize();
    world.RunFrames(60, Step);
    ASSERT_TRUE(analytics.IsRemoteConfigsReady());
    EXPECT_EQ(analytics.GetRemoteConfigsContentAsString(), R"({"InterstitialType": )");
}

TEST_F(DesktopSdks, NoRemoteConfigurationFileGivesAnEmptyObject) {
    // Removes the file that SetUp wrote, leaving neither folder with a configuration.
    std::filesystem::remove(content.Path() / "config/remote-config.json");
    auto& analytics = Get<IGameAnalytics>();
    engine::LogCapture log;
    analytics.Initialize();
    world.RunFrames(60, Step);
    // A missing file does not block readiness: callers get an empty object and the log gets a
    // warning.
    ASSERT_TRUE(analytics.IsRemoteConfigsReady());
    EXPECT_EQ(analytics.GetRemoteConfigsContentAsString(), "{}");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No remote configuration"));
}

TEST_F(DesktopSdks, TimersCountUnscaledTimeAndStandStillWhilePaused) {
    auto& analytics = Get<IGameAnalytics>();
    world.GetTime().SetTimeScale(0);  // an ad plays over a paused game
    analytics.StartTimer("adTimer");
    world.RunFrames(60, Step);
    analytics.PauseTimer("adTimer");
    world.RunFrames(60, Step);
    analytics.ResumeTimer("adTimer");
    world.RunFrames(30, Step);
    // 60 frames before the pause and 30 after it make 90/60 = 1.5 seconds, reported as 1500
    // milliseconds. The 60 frames in between do not count, and with a time scale of 0 a timer on
    // scaled time would have stayed at 0.
    EXPECT_NEAR(analytics.StopTimer("adTimer"), 1500, 1);
    EXPECT_EQ(analytics.StopTimer("adTimer"), 0) << "a stopped timer is forgotten";
    EXPECT_EQ(analytics.StopTimer("never started"), 0);
}

TEST_F(DesktopSdks, AdRevenueHookReportsEveryRewardedImpression) {
    auto& analytics = Get<IGameAnalytics>();
    analytics.AttachAdRevenueHook(world.ProjectContainer().ResolveShared<IAdMediation>());
    auto& ads = Get<IAdMediation>();
    // The event is raised by hand on the mediation the hook is attached to, so no ad has to be
    // loaded or shown.
    ads.RewardedRevenuePaid.Invoke(AdInfo{"unit", "REWARDED", "Net", "", 0.5});
    auto lines = Journal(data);
    // The revenue entry is the second of the two lines, hence index 1 below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["call"], "adRevenue");
    EXPECT_EQ(lines[1]["revenue"], 0.5);
    EXPECT_EQ(lines[1]["currency"], "USD");
}

TEST_F(DesktopSdks, AppAnalyticsDependenciesAreAvailableOnTheNextFrame) {
    std::optional<DependencyStatus> status;
    Get<IAppAnalytics>().CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
    // The callback is not run inside the call itself, so a caller cannot count on the status
    // before a frame has passed.
    EXPECT_FALSE(status);
    world.RunFrames(1, Step);
    EXPECT_EQ(status, DependencyStatus::Available);
}

TEST_F(DesktopSdks, AppAnalyticsSetUpCallsAreJournalled) {
    auto& app = Get<IAppAnalytics>();
    app.CheckAndFixDependencies([](DependencyStatus) {});
    app.ReportUncaughtExceptionsAsFatal();
    app.SetAnalyticsCollectionEnabled(true);
    app.LogEvent("RestartLvl", {});
    std::vector<std::string> calls;
    for (const auto& line : Journal(data))
        calls.push_back(line["call"]);
    // No frame has run, so the dependency check is recorded when it is called and not when its
    // answer arrives.
    EXPECT_EQ(calls, (std::vector<std::string>{"checkDependencies", "reportUncaughtExceptionsAsFatal",
                                               "setCollectionEnabled", "event"}));
    EXPECT_EQ(Journal(data).back()["name"], "RestartLvl");
    // An event without parameters leaves the key out instead of writing an empty object.
    EXPECT_FALSE(Journal(data).back().contains("parameters"));
}

TEST_F(DesktopSdks, PushTokenArrivesAfterThePermissionRequestAndIsWrittenNowhere) {
    auto& push = Get<IPushMessaging>();
    std::string token;
    // The handler is added before the permission is requested, so the token cannot arrive
    // unnoticed.
    push.TokenReceived.Add([&](const TokenReceivedEventArgs& e) { token = e.token; });
    engine::LogCapture log;
    world.RunFrames(60, Step);
    EXPECT_TRUE(token.empty()) << "no token before the permission is asked for";
    push.RequestNotificationPermission();
    world.RunFrames(60, Step);
    // This has to stop the test on failure: an empty token would be found at position 0 of any
    // text and make the searches below meaningless.
    ASSERT_EQ(token.size(), 32u);
    EXPECT_EQ(data.Read(AnalyticsJournalFileName).find(token), std::string::npos);
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.Full().find(token), std::string::npos);
}

TEST_F(DesktopSdks, SocialSdkInitialisesAMomentLater) {
    auto& social = Get<ISocialSdk>();
    bool done = false;
    social.Init([&] { done = true; }, [](bool) {});
    // Init only starts the process; its first callback and the initialised state follow while
    // frames run.
    EXPECT_FALSE(social.IsInitialized());
    world.RunFrames(60, Step);
    EXPECT_TRUE(done);
    EXPECT_TRUE(social.IsInitialized());
    social.ActivateApp();
    EXPECT_EQ(Journal(data).back()["call"], "activateApp");
}

// --- ads ---

struct AdJournal {
    std::vector<std::string> entries;
    // Subscribes to the events and turns each into a short text, so that a test can compare a
    // whole sequence at once. The callbacks capture this, so the object must stay where it is and
    // be alive whenever an event is raised.
    explicit AdJournal(IAdMediation& ads) {
        ads.SdkInitialized.Add([this] { entries.push_back("initialized"); });
        ads.RewardedLoaded.Add([this](const AdInfo&) { entries.push_back("loaded"); });
        ads.RewardedLoadFailed.Add([this](const std::string&, const AdError& e) {
            entries.push_back("load failed " + std::to_string(e.code));
        });
        ads.RewardedDisplayed.Add([this](const AdInfo&) { entries.push_back("displayed"); });
        ads.RewardedDisplayFailed.Add([this](const AdInfo&, const AdError& e) {
            entries.push_back("display failed " + std::to_string(e.code));
        });
        // std::to_string prints six decimals, which is why a revenue of 0.01 is expected as
        // "0.010000".
        ads.RewardedRevenuePaid.Add(
            [this](const AdInfo& i) { entries.push_back("revenue " + std::to_string(i.revenue)); });
        ads.RewardedReceivedReward.Add(
            [this](const AdInfo&, const AdReward&) { entries.push_back("reward"); });
        ads.RewardedHidden.Add([this](const AdInfo&) { entries.push_back("hidden"); });
        ads.BannerLoaded.Add([this](const AdInfo&) { entries.push_back("banner loaded"); });
        ads.BannerLoadFailed.Add([this](const std::string&, const AdError& e) {
            entries.push_back("banner failed " + std::to_string(e.code));
        });
    }
};

TEST_F(DesktopSdks, RewardedAdCountsDownThreeSecondsOfUnscaledTimeThenRewards) {
    auto& ads = Get<IAdMediation>();
    AdJournal journal(ads);
    ads.Initialize();
    EXPECT_TRUE(world.RunUntil([&] { return ads.IsInitialized(); }, 60, Step));
    ads.LoadRewarded("rewarded-unit");
    EXPECT_TRUE(world.RunUntil([&] { return ads.IsRewardedReady("rewarded-unit"); }, 60, Step));
    // Readiness belongs to the single ad unit that was loaded.
    EXPECT_FALSE(ads.IsRewardedReady("another-unit"));

    world.GetTime().SetTimeScale(0);  // the reward panel pauses the game
    ads.ShowRewarded("rewarded-unit");
    EXPECT_TRUE(presenter->IsOverlayShown());
    // Showing uses up the loaded ad, so the unit is no longer ready even while the ad is on
    // screen.
    EXPECT_FALSE(ads.IsRewardedReady("rewarded-unit"));
    // 170 frames are about 2.83 seconds, just under the three of the countdown. Revenue has been
    // reported by then, but no reward.
    world.RunFrames(2 * 60 + 50, Step);
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"initialized", "loaded", "displayed", "revenue 0.010000"}));
    // 20 more frames make 190, about 3.17 seconds. The reward must come before the hidden event,
    // and both happen although the time scale is 0.
    world.RunFrames(20, Step);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"initialized", "loaded", "displayed",
                                                         "revenue 0.010000", "reward", "hidden"}));
    EXPECT_FALSE(presenter->IsOverlayShown());
}

TEST_F(DesktopSdks, ShowingARewardedAdThatIsNotReadyFailsToDisplayOnTheNextFrame) {
    auto& ads = Get<IAdMediation>();
    AdJournal journal(ads);
    ads.ShowRewarded("rewarded-unit");
    // The failure is not raised inside ShowRewarded, so the caller has returned before its handler
    // runs.
    EXPECT_TRUE(journal.entries.empty());
    world.RunFrames(1, Step);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"display failed " +
                                                         std::to_string(DesktopAdMediation::NotReadyCode)}));
    EXPECT_FALSE(presenter->IsOverlayShown());
}

TEST_F(DesktopSdks, LoadsFailWithTheConfiguredCodeWhenSetTo) {
    // Settings() belongs to the desktop class and not to the interface. The reference cast throws
    // if another implementation is bound.
    auto& ads = dynamic_cast<DesktopAdMediation&>(Get<IAdMediation>());
    ads.Settings().failLoads = true;
    ads.Settings().failCode = AdErrorCode::NetworkError;
    AdJournal journal(ads);
    ads.Initialize();
    world.RunFrames(30, Step);
    ads.LoadRewarded("rewarded-unit");
    ads.CreateBanner("banner-unit", BannerPosition::BottomCenter);
    world.RunFrames(60, Step);
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"initialized", "load failed -1000", "banner failed -1000"}));
    // The change applies to the next load without another Initialize, so a failed load can simply
    // be tried again.
    ads.Settings().failLoads = false;
    ads.LoadRewarded("rewarded-unit");
    world.RunFrames(60, Step);
    EXPECT_EQ(journal.entries.back(), "loaded");
}

TEST_F(DesktopSdks, LoadsBeforeInitialisationFail) {
    auto& ads = Get<IAdMediation>();
    AdJournal journal(ads);
    ads.LoadRewarded("rewarded-unit");
    world.RunFrames(60, Step);
    // Such a load is answered with an error instead of being kept until initialisation, so the
    // caller has to request it again.
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"load failed " + std::to_string(AdErrorCode::AdLoadFailed)}));
}

TEST_F(DesktopSdks, BannerIsDrawnOnlyWhileLoadedAndWanted) {
    auto& ads = Get<IAdMediation>();
    ads.Initialize();
    world.RunFrames(30, Step);
    ads.CreateBanner("banner-unit", BannerPosition::BottomCenter);
    // The wish to show is remembered although nothing has loaded yet, and it takes effect when the
    // load completes.
    ads.ShowBanner("banner-unit");
    EXPECT_FALSE(presenter->IsBannerShown()) << "not loaded yet";
    world.RunFrames(60, Step);
    EXPECT_TRUE(presenter->IsBannerShown()) << "shown as soon as it loads";
    ads.HideBanner("banner-unit");
    EXPECT_FALSE(presenter->IsBannerShown());

    // Creating the unit again starts a new load. Hiding it during that load withdraws the earlier
    // wish, so its completion must not bring the banner up.
    ads.CreateBanner("banner-unit", BannerPosition::BottomCenter);
    ads.ShowBanner("banner-unit");
    ads.HideBanner("banner-unit");
    world.RunFrames(60, Step);
    EXPECT_FALSE(presenter->IsBannerShown()) << "hidden before it loaded stays hidden";
}

TEST(HostInfo, DeviceUnlessBoundOtherwise) {
    engine::Container container;
    // Without a bound HostInfo the answer falls back to false instead of failing.
    EXPECT_FALSE(IsEditor(container));
    container.BindInstance(std::make_shared<HostInfo>(HostInfo{true}));
    EXPECT_TRUE(IsEditor(container));
}

}  // namespace
