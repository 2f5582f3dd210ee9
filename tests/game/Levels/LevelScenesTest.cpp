#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "LevelSceneFixture.h"
#include "engine/core/Log.h"
#include "engine/objects/Scene.h"
#include "game/Hints/HintButton.h"
#include "game/LevelActions/ActionTypes/DragToTarget.h"
#include "game/Levels/UnfinishedLevelReport.h"
#include "game/TimeLimit/LevelTimeLimitView.h"
#include "game/TimeLimit/TimerButton.h"

namespace leveltest {
namespace {

struct LevelCase {
    const char* scene;
    const char* analyticsName;
    const char* nextScene;
    int steps;
    int tiers;
    int wrongDrops;  // drops in the solution that go home
};

std::ostream& operator<<(std::ostream& os, const LevelCase& c) {
    return os << c.scene;
}

class LevelScene : public ::testing::TestWithParam<LevelCase> {};

std::string SolutionOf(const std::string& scene) {
    return std::string(COOKING_DEFAULT_CONTENT_DIR) + "/scenes/" + scene + ".solution";
}

size_t Count(const std::vector<std::string>& list, const std::string& value) {
    return static_cast<size_t>(std::count(list.begin(), list.end(), value));
}

TEST_P(LevelScene, SolutionPlaysTheLevelToItsEnd) {
    const LevelCase& c = GetParam();
    LevelSceneFixture f;
    engine::LogCapture log;
    f.Load(c.scene);
    auto* controller = game::NewScripts::CookingGameController::Instance();
    ASSERT_NE(controller, nullptr) << "the scene did not load";
    EXPECT_EQ(controller->TiersCount(), c.tiers);
    EXPECT_TRUE(f.AppEventLogged(std::string("Level_") + c.analyticsName + "_Start"));

    auto runner = f.Play(SolutionOf(c.scene));
    f.RunUntilEnd(*runner, 90);

    // A level that stops short says what it was still waiting on.
    const std::string unfinished = game::Levels::UnfinishedLevelReport(f.world).value_or("");
    EXPECT_TRUE(runner->IsFinished()) << unfinished;
    EXPECT_FALSE(runner->Failed()) << runner->ErrorText() << "\n" << unfinished;
    EXPECT_TRUE(controller->LevelEnded()) << unfinished;
    EXPECT_EQ(controller->ActiveTierNumber(), c.tiers);
    EXPECT_TRUE(f.AppEventLogged(std::string("Level_") + c.analyticsName + "_End"));
    EXPECT_EQ(f.loader->loads, std::vector<std::string>{c.nextScene});
    // Every step succeeded once (the success sound), every change of stage and the end came with smoke, and
    // the wrong drops went home with the drop sound alone.
    EXPECT_EQ(Count(f.audio->clipsPlayed, "chime"), static_cast<size_t>(c.steps));
    EXPECT_EQ(Count(f.audio->clipsPlayed, "thud"), static_cast<size_t>(c.steps + c.wrongDrops));
    EXPECT_EQ(Count(f.audio->clipsPlayed, "pop"), static_cast<size_t>(c.steps + c.wrongDrops));
    EXPECT_EQ(f.audio->Count("Play:SmokeAnimation"), static_cast<size_t>(c.tiers))
        << "each stage change and the end";
    // The script took the plain reward: its coins landed, no ad ran and the banner went away.
    EXPECT_EQ(f.wallet->Get(game::WalletService::ResourceType::Coin), 20);
    EXPECT_TRUE(f.adSdk->rewardedShows.empty());
    EXPECT_EQ(f.adSdk->bannerHideCalls, 1);
    for (const auto& line : log.Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.Full();
}

// The controller initialises only the items it lists: an unlisted step would never learn its home,
// its resting sorting order or its tip scale.
TEST_P(LevelScene, ControllerListsEveryStepOfTheScene) {
    const LevelCase& c = GetParam();
    LevelSceneFixture f;
    f.Load(c.scene);
    auto* controller = game::NewScripts::CookingGameController::Instance();
    ASSERT_NE(controller, nullptr);
    std::set<const game::NewScripts::StepItem*> listed;
    for (const auto& item : controller->_draggableItems)
        listed.insert(item.Get());
    size_t found = 0;
    for (auto* step : f.world.ActiveScene().FindAll<game::NewScripts::StepItem>(true)) {
        ++found;
        EXPECT_TRUE(listed.count(step))
            << step->Owner().Path() << " (step " << step->stepId << ") is not listed";
        EXPECT_NE(dynamic_cast<game::LevelActions::ActionTypes::DragToTarget*>(step), nullptr)
            << step->Owner().Path() << " is not a drag-to-target step";
    }
    EXPECT_EQ(found, static_cast<size_t>(c.steps));
    EXPECT_EQ(listed.size(), static_cast<size_t>(c.steps));
}

// The level interface, as every level includes it: the clock shows the infinity icon instead of the
// time from the first frame, and the timer and hint buttons hide themselves; their views forward a
// click of their real button to the handlers, which only a shown button could get.
TEST_P(LevelScene, InterfaceShowsTheUnlimitedClockAndHidesTheTimerAndHintButtons) {
    LevelSceneFixture f;
    f.Load(GetParam().scene);
    const engine::Scene& scene = f.world.ActiveScene();
    auto find = [&](const char* path) -> engine::Object& {
        engine::Object* object = scene.Find(path);
        if (!object) throw std::runtime_error(std::string("no object ") + path);
        return *object;
    };
    EXPECT_TRUE(find("UI/Hud/Clock/Infinity").ActiveInHierarchy());
    EXPECT_FALSE(find("UI/Hud/Clock/TimeLeft").ActiveInHierarchy());
    EXPECT_NE(find("UI/Hud/Clock").GetComponent<game::TimeLimit::LevelTimeLimitView>(), nullptr);

    engine::Object& hud = find("UI/Hud");
    auto* timerHandler = hud.GetComponent<game::TimeLimit::TimerButtonHandler>();
    auto* hintHandler = hud.GetComponent<game::Hints::HintButtonHandler>();
    ASSERT_NE(timerHandler, nullptr);
    ASSERT_NE(hintHandler, nullptr);
    struct Case {
        const char* path;
        int timerClicks, hintClicks;
    };
    for (const Case& c : {Case{"UI/Hud/TimerButton", 1, 0}, Case{"UI/Hud/HintButton", 1, 1}}) {
        SCOPED_TRACE(c.path);
        engine::Object& button = find(c.path);
        EXPECT_FALSE(button.ActiveSelf()) << "hidden from its creation";
        const int before = timerHandler->Clicks() + hintHandler->Clicks();
        button.GetComponent<engine::ui::Button>()->Click();
        EXPECT_EQ(timerHandler->Clicks() + hintHandler->Clicks(), before) << "a hidden button takes no click";
        button.SetActive(true);
        button.GetComponent<engine::ui::Button>()->Click();
        EXPECT_EQ(timerHandler->Clicks(), c.timerClicks);
        EXPECT_EQ(hintHandler->Clicks(), c.hintClicks);
    }
}

INSTANTIATE_TEST_SUITE_P(Content, LevelScene,
                         ::testing::Values(LevelCase{"Level1", "FruitSalad", "Level2", 9, 2, 1},
                                           LevelCase{"Level2", "Pancakes", "Level3", 9, 3, 1},
                                           LevelCase{"Level3", "Burger", "Level1", 8, 2, 1}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace leveltest
