/*
 * Plays the end of a level against fakes and checks the smoke, the changed table, the applause,
 * the reward panel, the coins and the loading of the next level. A test prepares the FinalLevel,
 * ends the level, steps the world's frames until something happens, and then reads what the fake
 * ads, audio, loader and saves recorded. Balance, progress and remote configuration have to be set
 * before the level ends. A reward is first booked as a pending transaction and credited to the
 * balance later, and some tests destroy the level's end or stop the game between the two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../SaveLoad/SaveFixture.h"
#include "FinalFixture.h"
#include "engine/core/Log.h"
#include "game/Analytics/AbTesting/RemoteConfigManager.h"
#include "game/Levels/ProgressData.h"
#include "game/SaveLoad/JsonObjectSerializer.h"
#include "game/SaveLoad/SaveLoadServiceAssembly.h"

namespace final_test {
namespace {

// A wait resumes in the first frame at or after its end, so each moment may fall up to one frame late.
void ExpectAt(const std::map<std::string, double>& moments, const std::string& what, double expected) {
    auto it = moments.find(what);
    // The assertion returns from this helper only, which keeps the end iterator from being
    // dereferenced below; the calling test goes on with its other moments.
    ASSERT_NE(it, moments.end()) << what << " never happened";
    // The 1e-4 leaves room for rounding at both ends: an expected 1.6 accepts anything from 1.5999
    // to 1.6001 plus one frame.
    EXPECT_GE(it->second, expected - 1e-4) << what;
    EXPECT_LE(it->second, expected + Frame + 1e-4) << what;
}

struct TimelineCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // In seconds. It shifts every later moment by the same amount: with 0.5 the table changes at
    // 1.5 and the panel shows at 4.5.
    float smokeDelay;
    const char* remoteConfig;  // the remote configuration's InterstitialType
};

class Sequence : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(Sequence, RunsOnItsFixedTimeline) {
    const TimelineCase& c = GetParam();
    FinalLevel f;
    f.final->smokeDelay = c.smokeDelay;
    // The raw string stops after the value's opening quote, and the last piece closes quote and
    // brace: "LevelStart" gives {"InterstitialType": "LevelStart"}.
    f.gameAnalytics->remoteConfigs = std::string(R"({"InterstitialType": ")") + c.remoteConfig + "\"}";
    f.gameAnalytics->remoteConfigsReady = true;
    auto remote = std::make_shared<game::Analytics::AbTesting::RemoteConfigManager>(f.gameAnalytics);
    game::SaveLoad::JsonObjectSerializer serializer;
    auto read = engine::StartTask(engine::TaskOwner::Project(f.world), remote->Initialize(serializer));
    // No frame has run since the task started, so with the configuration marked ready the read
    // must finish within StartTask itself.
    ASSERT_TRUE(read.IsSucceeded());
    // Has to be bound before the level runs, since the gate at the level's start already depends
    // on the chosen type.
    f.world.ProjectContainer().BindInstance(remote);
    f.EndTheLevel();
    const bool beforeDish = std::string(c.remoteConfig) == "BeforeFinalDish";
    // Level 0 is played: the gate at the start sees its index, the one before the dish the next
    // level's, which the end of the level has already saved.
    EXPECT_EQ(f.interstitials->calls, beforeDish ? std::vector<int>{} : std::vector<int>{0})
        << "the level-start gate is tried as the level starts";

    Timeline timeline(f);
    // In the LevelStart cases one call was made before the watch began, so only a second call
    // would count as a moment; before the dish the first call counts.
    timeline.Watch("interstitial",
                   [&f, beforeDish] { return f.interstitials->calls.size() > (beforeDish ? 0u : 1u); });
    auto moments = timeline.RunUntilThePanel();
    const double d = c.smokeDelay;
    EXPECT_EQ(f.interstitials->calls, beforeDish ? std::vector<int>{1} : std::vector<int>{0})
        << "exactly one gate call per level, the one the remote configuration chooses";
    if (beforeDish) ExpectAt(moments, "interstitial", d + 1.0);
    // Without this check an extra gate call during the sequence would just be one more entry in
    // the map that nobody looks at.
    EXPECT_EQ(moments.count("interstitial"), beforeDish ? 1u : 0u);
    // The moments are counted from the end of the level. With a delay of 0.5 they are smoke 0.5,
    // table 1.5, silence 2.0, applause 2.1, and banner, stars and panel together at 4.5.
    ExpectAt(moments, "smoke", d);
    ExpectAt(moments, "table", d + 1.0);
    ExpectAt(moments, "sounds stopped", d + 1.5);
    ExpectAt(moments, "applause", d + 1.6);
    ExpectAt(moments, "banner", d + 4.0);
    ExpectAt(moments, "stars", d + 4.0);
    ExpectAt(moments, "panel", d + 4.0);
    EXPECT_EQ(f.audio->Count("Play:Claps"), 1u);
    EXPECT_TRUE(f.loader->loads.empty()) << "the panel waits for the player";
    EXPECT_TRUE(f.adSdk->rewardedShows.empty());

    // By the time the panel shows, the garnish must hang on the plate, visible, with exactly this
    // local position, turn and scale. The comparison is exact, so any drift in the pose fails it.
    EXPECT_EQ(f.garnish.Parent(), &f.plate);
    EXPECT_TRUE(f.garnish.ActiveSelf());
    EXPECT_EQ(f.garnish.LocalPosition(), glm::vec3(0.5f, 0.25f, 0));
    EXPECT_EQ(f.garnish.LocalEulerAngles(), glm::vec3(0, 0, 30));
    EXPECT_EQ(f.garnish.LocalScale(), glm::vec3(0.8f, 0.8f, 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, Sequence,
                         ::testing::Values(TimelineCase{"NoDelay", 0.0f, "LevelStart"},
                                           TimelineCase{"InterstitialGateBeforeTheDish", 0.0f,
                                                        "BeforeFinalDish"},
                                           TimelineCase{"HalfSecondSmokeDelay", 0.5f, "LevelStart"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelFinal, StandsStillWhileAPanelPausesTheGameAndGoesOnWhereItStopped) {
    // An undisturbed run gives the reference for both the moments and the number of frames, so no
    // times need to be written down here.
    FinalLevel unpaused;
    unpaused.EndTheLevel();
    Timeline reference(unpaused);
    const auto expected = reference.RunUntilThePanel();

    FinalLevel f;
    auto& settings = f.AddPanel("Settings");
    f.EndTheLevel();
    Timeline timeline(f);
    constexpr int PausedFrames = 120;
    int paused = 0;
    size_t callsWhenPaused = 0;
    const auto moments = timeline.RunUntilThePanel([&](double t) {
        // Game time stands still during the pause, so t stays past 1.2 and the counter alone
        // decides when to go on. The first call opens the panel and makes the counter 1, the 121st
        // makes it 121 and closes the panel, which leaves 120 paused frames between them; after
        // that the callback does nothing.
        if (t < 1.2 || paused > PausedFrames) return;
        if (paused == 0) {
            settings.Set(true, true);
            // Counted after the panel is opened, so the single call expected on top of it is one
            // that comes after Set has returned.
            callsWhenPaused = f.audio->calls.size();
        }
        if (++paused > PausedFrames) {
            EXPECT_EQ(f.world.GetTime().TimeScale(), 0.0f);
            EXPECT_EQ(f.audio->calls.size(), callsWhenPaused + 1)
                << "only the effects' pause happened meanwhile";
            settings.Set(false, false);
        }
    });
    // The maps are compared without tolerance: a paused frame must add nothing at all to the game
    // time, not even a rounding error.
    EXPECT_EQ(moments, expected) << "the same game times, paused or not";
    EXPECT_EQ(timeline.Frames(), reference.Frames() + PausedFrames);
}

TEST(LevelFinal, FreeRewardPaysExactlyTwentyCoinsAndNeverStartsAnAd) {
    FinalLevel f;
    f.EndTheLevel();
    f.TakeTheFreeReward();
    // Gives a second payment, a late ad or a second load the time to show up before the counts are
    // checked.
    f.world.RunFrames(60);
    EXPECT_EQ(f.Coins(), 20);
    EXPECT_TRUE(f.adSdk->rewardedShows.empty());
    EXPECT_EQ(f.adSdk->bannerHideCalls, 1);
    EXPECT_EQ(f.loader->loads, std::vector<std::string>{"LevelB"});
    EXPECT_EQ(f.audio->Count("Play:Coins"), 1u);
}

struct AdCase {
    const char* name;
    bool ready;
    // Plays the fake ad's outcome once it is on screen. Empty where no ad is loaded, and calling
    // an empty function would throw, so the test calls it only when `ready` is set.
    std::function<void(engine::sdk::FakeAdMediation&)> play;
    int32_t coins;
};

class AdReward : public ::testing::TestWithParam<AdCase> {};

TEST_P(AdReward, PaysSixtyOnlyForAnAdWatchedToItsEnd) {
    const AdCase& c = GetParam();
    FinalLevel f;
    f.adSdk->rewardedReady = c.ready;
    f.EndTheLevel();
    ASSERT_TRUE(f.RunUntilThePanelShows());
    f.adRewardButton->Click();
    // Waits for whichever comes first, an ad on screen or a booked reward, since without a loaded
    // ad the reward is booked straight away. The result is not checked here because the next lines
    // tell the two apart.
    f.world.RunUntil(
        [&] {
            return !f.adSdk->rewardedShows.empty() || !f.holder->ResourcesData->PendingTransactions.empty();
        },
        60);
    EXPECT_EQ(f.adSdk->rewardedShows.size(), c.ready ? 1u : 0u);
    if (c.ready) {
        EXPECT_TRUE(f.holder->ResourcesData->PendingTransactions.empty())
            << "nothing is booked while the ad runs";
        c.play(*f.adSdk);
    }
    ASSERT_TRUE(f.RunUntilTheRewardIsBooked());
    // The coins leave from the pressed button: they stand there until their first tween step.
    const auto flying = f.CoinsInFlight();
    // One object flies per coin, 20 or 60. This must be an assertion that stops the test, because
    // front() below needs a non-empty list.
    ASSERT_EQ(flying.size(), static_cast<size_t>(c.coins));
    const glm::vec2 button =
        f.adRewardButton->Owner().GetComponent<engine::ui::RectTransform>()->ScreenPosition();
    EXPECT_LT(
        glm::distance(flying.front()->GetComponent<engine::ui::RectTransform>()->ScreenPosition(), button),
        0.01f);
    // The load comes after the coins have landed, so from here on the balance is final.
    ASSERT_TRUE(f.world.RunUntil([&] { return !f.loader->loads.empty(); }, 600));
    EXPECT_EQ(f.Coins(), c.coins);
    EXPECT_EQ(f.adSdk->rewardedShows.size(), c.ready ? 1u : 0u) << "one ad at most";
}

// Only a granted reward followed by the closing of the ad pays 60. Closing early, a failed display
// and no ad at all each fall back to the 20 coins of the free reward.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdReward,
    ::testing::Values(AdCase{"WatchedToTheEnd", true,
                             [](engine::sdk::FakeAdMediation& sdk) {
                                 // The grant has to come before the hiding: a hidden ad without a
                                 // grant is the next case, which pays 20.
                                 sdk.GrantReward();
                                 sdk.HideRewarded();
                             },
                             60},
                      AdCase{"ClosedBeforeTheReward", true,
                             [](engine::sdk::FakeAdMediation& sdk) { sdk.HideRewarded(); }, 20},
                      AdCase{"FailedToDisplay", true,
                             [](engine::sdk::FakeAdMediation& sdk) { sdk.FailRewardedDisplay(-1); }, 20},
                      AdCase{"NoneLoaded", false, nullptr, 20}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Reward { Free, WatchedAd };

struct FullPurseCase {
    const char* name;
    int32_t room;  // coins the balance can still take before the 32-bit limit
    Reward pressed;
    bool credited;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; otherwise it
// would print the struct as raw bytes.
void PrintTo(const FullPurseCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardIntoAFullPurse : public ::testing::TestWithParam<FullPurseCase> {};

// A balance that cannot take the reward refuses it, and says so; the player still goes on to the next
// level instead of staying on the reward panel.
TEST_P(RewardIntoAFullPurse, TheNextLevelLoadsWhetherOrNotTheCoinsFit) {
    const FullPurseCase& c = GetParam();
    // Created before the level so that it also records errors logged while the level is being set
    // up.
    engine::LogCapture log;
    FinalLevel f;
    // With room for 19 the balance starts at 2147483647 - 19 = 2147483628, one coin too high for a
    // reward of 20; with room for 20 the reward ends exactly on the limit.
    const int32_t before = std::numeric_limits<int32_t>::max() - c.room;
    f.holder->ResourcesData->Resources[ResourceType::Coin] = before;
    f.EndTheLevel();
    ASSERT_TRUE(f.RunUntilThePanelShows());
    if (c.pressed == Reward::Free) {
        f.freeRewardButton->Click();
    } else {
        f.adRewardButton->Click();
        ASSERT_TRUE(f.world.RunUntil([&] { return !f.adSdk->rewardedShows.empty(); }, 60));
        f.adSdk->GrantReward();
        f.adSdk->HideRewarded();
    }
    const int32_t reward = c.pressed == Reward::Free ? 20 : 60;

    ASSERT_TRUE(f.world.RunUntil([&] { return !f.loader->loads.empty(); }, 600)) << "stuck on the panel";
    EXPECT_EQ(f.loader->loads, std::vector<std::string>{"LevelB"});
    EXPECT_EQ(f.adSdk->bannerHideCalls, 1);
    // The sum is worked out only for a credited reward. For a refused one it would overflow
    // int32_t, which is undefined behaviour.
    EXPECT_EQ(f.Coins(), c.credited ? before + reward : before);
    // A refused reward must leave the pending list too, not only a credited one.
    EXPECT_TRUE(f.holder->ResourcesData->PendingTransactions.empty());
    std::vector<std::string> errors;
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error) errors.push_back(line.Full());
    if (c.credited) {
        // The message is evaluated only if the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(errors.empty()) << errors.front();
    } else {
        ASSERT_EQ(errors.size(), 1u) << "the refusal, and no failed end of level";
        EXPECT_NE(errors[0].find("reward of " + std::to_string(reward) + " coins"), std::string::npos)
            << errors[0];
    }
}

// The last case has room for 40, enough for the free 20 but not for the ad's 60: a reward is
// refused as a whole, never paid in part.
INSTANTIATE_TEST_SUITE_P(Cases, RewardIntoAFullPurse,
                         ::testing::Values(FullPurseCase{"TheFreeRewardFitsExactly", 20, Reward::Free, true},
                                           FullPurseCase{"TheFreeRewardDoesNotFit", 19, Reward::Free, false},
                                           FullPurseCase{"TheAdRewardDoesNotFit", 40, Reward::WatchedAd,
                                                         false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelFinal, TheBalanceAndItsRecordChangeOnlyWhenTheCoinsLand) {
    FinalLevel f;
    int changes = 0;
    f.wallet->AddResourceChanged([&](ResourceType) { ++changes; });
    f.EndTheLevel();
    ASSERT_TRUE(f.RunUntilThePanelShows());
    f.freeRewardButton->Click();
    ASSERT_TRUE(f.RunUntilTheRewardIsBooked());
    // The zero point for the times below: the coins land 1.0 s after the booking and the next
    // level loads at 1.2 s.
    const double booked = f.Now();
    const ResourceTransaction reward{ResourceTransactionType::Add, ResourceType::Coin, 20};

    EXPECT_EQ(f.CoinsInFlight().size(), 20u);
    EXPECT_EQ(f.Coins(), 0);
    EXPECT_EQ(f.holder->ResourcesData->Resources.at(ResourceType::Coin), 0);
    EXPECT_EQ(changes, 0);
    // The booking itself is saved, the balance in it untouched.
    auto saved = f.LastSavedResources();
    EXPECT_EQ(saved->PendingTransactions, std::vector<ResourceTransaction>{reward});
    EXPECT_EQ(saved->Resources.at(ResourceType::Coin), 0);

    // Shortly before the landing nothing may have changed yet, neither the balance nor the number
    // of notifications.
    f.world.RunUntil([&] { return f.Now() - booked >= 0.9; }, 600);
    EXPECT_EQ(f.Coins(), 0);
    EXPECT_EQ(changes, 0);

    ASSERT_TRUE(f.world.RunUntil([&] { return f.Coins() == 20; }, 600));
    EXPECT_NEAR(f.Now() - booked, 1.0, Frame + 1e-4);
    // All 20 coins are credited in one change, not coin by coin.
    EXPECT_EQ(changes, 1);
    saved = f.LastSavedResources();
    EXPECT_TRUE(saved->PendingTransactions.empty());
    EXPECT_EQ(saved->Resources.at(ResourceType::Coin), 20);
    EXPECT_TRUE(f.loader->loads.empty());

    ASSERT_TRUE(f.world.RunUntil([&] { return !f.loader->loads.empty(); }, 600));
    // Two frames of tolerance, because the landing and the 0.2 s after it may each end up to a
    // frame late.
    EXPECT_NEAR(f.Now() - booked, 1.2, 2 * Frame + 1e-4);
}

class StoppedGame : public saveload_test::SaveFixture {};

TEST_F(StoppedGame, CoinsInFlightWhenTheGameStopsAreCreditedAtItsNextStart) {
    auto disk = game::SaveLoad::AssembleSaveLoadService(
        {.IsEditor = false, .ProjectDataFolder = {}, .PersistentDataFolder = folder.Path()});
    {
        FinalLevel f;
        // Set before the level ends, so that the saved progress and the later booking both reach
        // the disk.
        f.saves->alsoWriteTo = disk;
        f.EndTheLevel();
        ASSERT_TRUE(f.RunUntilThePanelShows());
        f.freeRewardButton->Click();
        ASSERT_TRUE(f.RunUntilTheRewardIsBooked());
        // Must stay within the 1 s flight; the assertion after it stops the test if the coins have
        // already landed.
        f.world.RunFrames(30);
        ASSERT_EQ(f.Coins(), 0) << "still in the air";
    }  // the game stops here

    // A fresh holder filled from the disk alone stands for the next start, so nothing kept in
    // memory by the first game can help.
    auto holder = std::make_shared<game::SaveLoad::Data::SaveDataHolder>();
    holder->ResourcesData = Await(disk->LoadAsync<game::WalletService::ResourcesData>());
    holder->ProgressData = Await(disk->LoadAsync<game::Levels::ProgressData>());
    ASSERT_NE(holder->ResourcesData, nullptr);
    ASSERT_NE(holder->ProgressData, nullptr);
    game::WalletService::Wallet wallet(holder, disk);
    wallet.Init();
    // The balance was still 0 when the game stopped, so these 20 coins can only come from the
    // pending transaction on the disk.
    EXPECT_EQ(wallet.Get(ResourceType::Coin), 20);
    EXPECT_EQ(holder->ProgressData->Level, 1) << "the next level opens";
    // Read from the disk once more: the credited balance must be saved as well, not just held in
    // memory.
    EXPECT_EQ(Await(disk->LoadAsync<game::WalletService::ResourcesData>())->Resources.at(ResourceType::Coin),
              20);
}

TEST(LevelFinal, DestroyedDuringItsWaitsItEndsWithoutRewardOrLoad) {
    FinalLevel f;
    f.EndTheLevel();
    f.world.RunFrames(80);  // past the table change, before the applause
    f.final->Owner().Destroy();
    // Runs well past 4 s, when the panel would have opened, so a wait that outlived its object
    // would show here.
    f.world.RunFrames(600);
    EXPECT_EQ(f.audio->Count("Play:Claps"), 0u);
    EXPECT_FALSE(f.congratulation->_root->ActiveSelf());
    EXPECT_EQ(f.Coins(), 0);
    EXPECT_TRUE(f.loader->loads.empty());
}

TEST(LevelFinal, DestroyedWhileTheCoinsFlyTheyAreStillCreditedButNothingLoads) {
    FinalLevel f;
    f.EndTheLevel();
    ASSERT_TRUE(f.RunUntilThePanelShows());
    f.freeRewardButton->Click();
    ASSERT_TRUE(f.RunUntilTheRewardIsBooked());
    // The reward is already booked, so crediting it no longer depends on this object; only the
    // loading of the next level ends with it.
    f.final->Owner().Destroy();
    f.world.RunFrames(120);
    EXPECT_EQ(f.Coins(), 20);
    EXPECT_TRUE(f.holder->ResourcesData->PendingTransactions.empty());
    EXPECT_TRUE(f.loader->loads.empty());
}

TEST(LevelFinal, AfterTheLastLevelTheFirstLevelLoads) {
    FinalLevel f;
    // Level 2 is the last one, so the next index wraps to LevelA; from level 0 the other tests
    // reach LevelB.
    f.holder->ProgressData->Level = 2;
    f.EndTheLevel();
    f.TakeTheFreeReward();
    EXPECT_EQ(f.loader->loads, std::vector<std::string>{"LevelA"});
}

TEST(LevelFinal, InstantEndStopsEverySoundAndLoadsAtOnceWithoutReward) {
    FinalLevel f;
    f.Start();
    f.final->InstantlyEnd();
    // Checked before any frame has run: both the silence and the load must happen inside the call
    // itself. LevelA is loaded, not LevelB, so this way out does not move on to the next level.
    EXPECT_EQ(f.audio->calls, std::vector<std::string>{"StopAndClear"});
    EXPECT_EQ(f.loader->loads, std::vector<std::string>{"LevelA"});
    f.world.RunFrames(300);
    EXPECT_FALSE(f.smoke->Owner().ActiveSelf());
    EXPECT_FALSE(f.congratulation->_root->ActiveSelf());
    EXPECT_EQ(f.Coins(), 0);
}

TEST(LevelFinal, AMenuWithoutTheCongratulationPanelIsAnAuthoringError) {
    FinalLevel f;
    // Emptied before Start, as the error is expected during Start and no level end is played.
    f.menu->_panels.clear();
    engine::LogCapture log;
    f.Start();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CongratulationPanel"));
}

// A stage change right before the end leaves a switch-off pending; the end's own smoke must win, so
// the dish is never laid out in plain sight.
TEST(LevelFinal, TheEndsSmokeOutlivesASwitchOffLeftPendingByAStageChange) {
    FinalLevel f;
    f.Start();
    f.controller->ChangeTier(0, *f.smoke);  // smoke now, off at 1 s, its object switched off at 2 s
    // At 1.5 s the switch-off is still 0.5 s away, while the dish appears 1.0 s after the end.
    // Left alone, it would hide the smoke halfway, before the table changes.
    f.world.RunUntil([&] { return f.Now() >= 1.5; }, 600);
    const double end = f.Now();
    f.last.Finish();
    bool smokeAtTheTableChange = false;
    bool smokeThroughout = true;
    f.world.RunUntil(
        [&] {
            const double t = f.Now() - end;
            if (t <= 1.0) smokeThroughout = smokeThroughout && f.smoke->Owner().ActiveSelf();
            // Taken once, in the first frame that shows the dish; both flags are needed because
            // that frame may lie just after 1.0 s, where the check above no longer looks.
            if (f.dish.ActiveSelf() && !smokeAtTheTableChange)
                smokeAtTheTableChange = f.smoke->Owner().ActiveSelf();
            return f.dish.ActiveSelf();
        },
        600);
    EXPECT_TRUE(smokeThroughout);
    EXPECT_TRUE(smokeAtTheTableChange);
}

}  // namespace
}  // namespace final_test
