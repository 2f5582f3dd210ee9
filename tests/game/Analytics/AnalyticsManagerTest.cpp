/*
 * Checks which events AnalyticsManager passes to its two back ends, the game analytics and the app
 * analytics, and how it starts, persists and goes away. A table of rows pairs a sending call with
 * the records expected from each fake, and one parameterised test plays it as a device and as an
 * editor. The remaining tests follow the life cycle: adding the manager starts both back ends, but
 * it counts as initialised after the app analytics' dependency check is completed by hand.
 * Instance() is shared by all worlds in the process, so these tests also check that it is cleared.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "game/Analytics/AnalyticsEvents.h"
#include "game/Analytics/AnalyticsFixture.h"

namespace {

using analyticstest::AnalyticsWorld;
using engine::sdk::DependencyStatus;
using engine::sdk::FakeAppAnalytics;
using engine::sdk::FakeGameAnalytics;
using engine::sdk::ProgressionStatus;
using game::Analytics::AnalyticsManager;
namespace Events = game::Analytics::Events;

using Design = FakeGameAnalytics::Design;
using Progression = FakeGameAnalytics::Progression;
using AppEvent = FakeAppAnalytics::Logged;

// One row of the catalogue: how a feature sends it and what each back end must receive.
struct CatalogueRow {
    std::string name;
    std::function<void(AnalyticsManager&)> send;
    std::vector<Design> design;
    std::vector<Progression> progression;
    // Expected when HostInfo says this is not the editor. The next list is for the editor, where
    // an empty list means the app back end must receive nothing.
    std::vector<AppEvent> appOnDevice;
    std::vector<AppEvent> appInEditor;
};

// For events without fields: the same name goes to both back ends on a device, and to the game
// back end alone in the editor. The lambda captures its own copy of the name because the row
// outlives this call.
CatalogueRow PlainDesign(std::string_view name) {
    std::string n(name);
    return {n, [n](AnalyticsManager& m) { m.DesignEvent(n); }, {{n, {}}}, {}, {{n, {}}}, {}};
}

// The game back end must stay untouched by these calls, and in the editor nothing is recorded at
// all. The row's name doubles as the expected event name.
CatalogueRow AppOnly(std::string name, std::function<void(AnalyticsManager&)> send) {
    return {name, std::move(send), {}, {}, {{name, {}}}, {}};
}

std::vector<CatalogueRow> Catalogue() {
    std::vector<CatalogueRow> rows;
    for (auto name : {Events::FirstLaunch, Events::RateUsShow, Events::RateUs4To5Stars,
                      Events::RateUs1To3Stars, Events::RateUsClose, Events::DiscordHud, Events::DiscordMenu,
                      Events::ShareHud, Events::InviteFriendButton, Events::InviteFriendPopUpShow,
                      Events::InviteFriendPopUp, Events::InviteFriendPopUpClose})
        rows.push_back(PlainDesign(name));

    // Events with fields reach the app back end in the editor as well, so one list serves both
    // columns. The time travels as text on both sides; 93.25 has an exact binary form, so no
    // rounding can blur the comparison.
    const std::vector<AppEvent> timeApp = {
        {"TimeTracked", {{"level", std::string("Soup")}, {"time", std::string("93.25")}}}};
    rows.push_back({"TimeTracked",
                    [](AnalyticsManager& m) {
                        m.DesignEvent(Events::TimeTracked,
                                      game::Analytics::TimeTrackedFields("Soup", 93.25f));
                    },
                    {{"TimeTracked", {{"level", "Soup"}, {"time", "93.25"}}}},
                    {},
                    timeApp,
                    timeApp});
    const std::vector<AppEvent> shareApp = {
        {"ShareResult", {{"result", std::string("Shared")}, {"target", std::string("Mail")}}}};
    rows.push_back({"ShareResult",
                    [](AnalyticsManager& m) {
                        m.DesignEvent(Events::ShareResult,
                                      game::Analytics::ShareResultFields("Shared", "Mail"));
                    },
                    {{"ShareResult", {{"result", "Shared"}, {"target", "Mail"}}}},
                    {},
                    shareApp,
                    shareApp});

    // One call produces two shapes: the game back end gets the status, "Level" and "Soup" as
    // separate parts, the app back end gets them joined into the single name Level_Soup_Start
    // without fields.
    rows.push_back({"level start",
                    [](AnalyticsManager& m) { m.LogLevelStart("Soup"); },
                    {},
                    {{ProgressionStatus::Start, "Level", "Soup"}},
                    {{"Level_Soup_Start", {}}},
                    {}});
    rows.push_back({"level end",
                    [](AnalyticsManager& m) { m.LogLevelEnd("Soup"); },
                    {},
                    {{ProgressionStatus::Complete, "Level", "Soup"}},
                    {{"Level_Soup_End", {}}},
                    {}});
    rows.push_back(AppOnly("RestartLvl", [](AnalyticsManager& m) { m.LogLvlReset(); }));
    rows.push_back(AppOnly("SoundOff", [](AnalyticsManager& m) { m.LogSoundOff(); }));
    rows.push_back(AppOnly("MusicOff", [](AnalyticsManager& m) { m.LogMusicOff(); }));
    return rows;
}

class EventCatalogue : public ::testing::TestWithParam<bool> {};

// A fresh world for each row keeps records of one event from leaking into the next comparison.
TEST_P(EventCatalogue, EveryEventReachesTheBackEndsItBelongsTo) {
    const bool isEditor = GetParam();
    for (const auto& row : Catalogue()) {
        SCOPED_TRACE(row.name);
        AnalyticsWorld w(isEditor);
        auto& manager = w.AddReadyManager();
        // Events recorded during start-up are skipped by this offset. The game lists are compared
        // whole, so start-up must not add a design or progression event.
        const size_t appBefore = w.appAnalytics->events.size();
        row.send(manager);
        EXPECT_EQ(w.gameAnalytics->designEvents, row.design);
        EXPECT_EQ(w.gameAnalytics->progressionEvents, row.progression);
        std::vector<AppEvent> app(w.appAnalytics->events.begin() + static_cast<long>(appBefore),
                                  w.appAnalytics->events.end());
        EXPECT_EQ(app, isEditor ? row.appInEditor : row.appOnDevice);
    }
}

INSTANTIATE_TEST_SUITE_P(DeviceAndEditor, EventCatalogue, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Editor" : "Device"; });

// The spaces in "Fruit Salad 2" must survive; the name is neither trimmed nor has characters
// replaced.
TEST(AnalyticsManager, LevelEventNamesTakeTheAnalyticsNameUnchanged) {
    EXPECT_EQ(Events::LevelStarted("Soup"), "Level_Soup_Start");
    EXPECT_EQ(Events::LevelEnded("Fruit Salad 2"), "Level_Fruit Salad 2_End");
}

// A whole number loses its point too, 3.0 becoming "3". 0.1f is not exactly 0.1 in binary, yet the
// text must be the short "0.1" and not its longer expansion.
TEST(AnalyticsManager, TimeIsWrittenWithAPointAndNoTrailingZeros) {
    EXPECT_EQ(game::Analytics::FormatInvariant(12.5f), "12.5");
    EXPECT_EQ(game::Analytics::FormatInvariant(3.0f), "3");
    EXPECT_EQ(game::Analytics::FormatInvariant(0.1f), "0.1");
}

// Adding the component is enough to start both back ends, with no frame run. Both flags stay false
// while the check is pending.
TEST(AnalyticsManager, StartsBothBackEndsAndBecomesInitialisedWhenTheCheckPasses) {
    AnalyticsWorld w;
    engine::LogCapture log;
    auto& manager = w.AddManager();
    EXPECT_EQ(AnalyticsManager::Instance(), &manager);
    EXPECT_EQ(w.gameAnalytics->initializeCalls, 1);
    EXPECT_EQ(w.appAnalytics->dependencyChecks, 1);
    EXPECT_FALSE(manager.Initialized());
    EXPECT_FALSE(manager.AppAnalyticsInitialized());

    w.appAnalytics->CompleteDependencyCheck(DependencyStatus::Available);
    EXPECT_TRUE(manager.Initialized());
    EXPECT_TRUE(manager.AppAnalyticsInitialized());
    EXPECT_TRUE(w.appAnalytics->crashReportingOn);
    EXPECT_EQ(w.appAnalytics->collectionEnabled, true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "App analytics initialized"));
}

// The two flags part here: Initialized means the check has ended, AppAnalyticsInitialized means it
// passed.
TEST(AnalyticsManager, FailedDependencyCheckIsLoggedWithItsStatusAndStillInitialises) {
    AnalyticsWorld w;
    engine::LogCapture log;
    auto& manager = w.AddManager();
    w.appAnalytics->CompleteDependencyCheck(DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(manager.Initialized());
    EXPECT_FALSE(manager.AppAnalyticsInitialized());
    EXPECT_FALSE(w.appAnalytics->crashReportingOn);
    // Collection must not have been set at all, which differs from being set to false.
    EXPECT_FALSE(w.appAnalytics->collectionEnabled.has_value());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(log.Lines()[0].text.ends_with("UnavailableMissing"));

    manager.DesignEvent(Events::RateUsShow);
    EXPECT_EQ(w.gameAnalytics->designEvents.size(), 1u) << "events still go to both SDKs";
    EXPECT_EQ(w.appAnalytics->events.size(), 1u);
}

// The object is created in the active scene, so the manager itself must have moved it to the
// persistent one. Without that, replacing the scene would destroy it.
TEST(AnalyticsManager, SurvivesSceneLoads) {
    AnalyticsWorld w;
    auto& manager = w.AddManager();
    EXPECT_TRUE(manager.Owner().GetScene().IsPersistent());
    w.world.ReplaceScene(w.world.NewScene("Level"));
    EXPECT_EQ(AnalyticsManager::Instance(), &manager);
}

TEST(AnalyticsManager, ASecondManagerDestroysItsObjectAndLeavesInstanceAlone) {
    AnalyticsWorld w;
    auto& first = w.AddManager("First");
    auto& second = w.AddManager("Second");
    // The handle is taken before the frame runs, because the reference to the second manager is no
    // longer usable once its object is destroyed.
    auto secondObject = engine::HandleOf(&second.Owner());
    w.world.RunFrames(1);
    EXPECT_EQ(AnalyticsManager::Instance(), &first);
    EXPECT_TRUE(secondObject.IsNull());
    EXPECT_EQ(w.gameAnalytics->initializeCalls, 1);
    // Counts of one show that the duplicate withdrew before it started either back end again.
    EXPECT_EQ(w.appAnalytics->dependencyChecks, 1);
}

// The fake still holds the pending check when the manager is destroyed. Completing it afterwards
// must neither reach the dead manager nor switch crash reporting on.
TEST(AnalyticsManager, CheckResultArrivingAfterTheManagerIsGoneTouchesNothing) {
    AnalyticsWorld w;
    auto& manager = w.AddManager();
    manager.Owner().Destroy();
    w.world.RunFrames(1);
    EXPECT_EQ(AnalyticsManager::Instance(), nullptr);
    w.appAnalytics->CompleteDependencyCheck(DependencyStatus::Available);
    EXPECT_FALSE(w.appAnalytics->crashReportingOn);
}

// The inner scope destroys the world without an explicit Destroy. The static pointer must be
// cleared on that path too, or later tests would read a dangling one.
TEST(AnalyticsManager, InstanceIsEmptyOnceItsWorldIsGone) {
    {
        AnalyticsWorld w;
        w.AddManager();
        EXPECT_NE(AnalyticsManager::Instance(), nullptr);
    }
    EXPECT_EQ(AnalyticsManager::Instance(), nullptr);
}

}  // namespace
