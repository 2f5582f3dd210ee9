#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "LevelSceneFixture.h"
#include "engine/core/Log.h"
#include "engine/objects/Scene.h"
#include "game/LevelActions/ActionTypes/DraggableItem.h"

namespace leveltest {
namespace {

struct LevelCase {
    const char* scene;
    const char* analyticsName;
    const char* nextScene;
    int items;  // step items of the scene
    int tiers;
    // Sounds of the solution: drag steps done (the success sound), drops (every release of a drag step
    // or a free prop, the wrong ones too) and pick-ups.
    int chimes;
    int drops;
    int pickUps;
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

    EXPECT_TRUE(runner->IsFinished());
    EXPECT_FALSE(runner->Failed()) << runner->ErrorText();
    EXPECT_TRUE(controller->LevelEnded());
    EXPECT_EQ(controller->ActiveTierNumber(), c.tiers);
    for (const auto& item : controller->_draggableItems)
        EXPECT_TRUE(item->IsCompleted())
            << item->Owner().Path() << " (step " << item->stepId << ") was never done";
    EXPECT_TRUE(f.AppEventLogged(std::string("Level_") + c.analyticsName + "_End"));
    EXPECT_EQ(f.loader->loads, std::vector<std::string>{c.nextScene});
    // Every drag step succeeded once (the success sound), every change of stage and the end came with
    // smoke, and the wrong drops went home with the drop sound alone.
    EXPECT_EQ(Count(f.audio->clipsPlayed, "chime"), static_cast<size_t>(c.chimes));
    EXPECT_EQ(Count(f.audio->clipsPlayed, "thud"), static_cast<size_t>(c.drops));
    EXPECT_EQ(Count(f.audio->clipsPlayed, "pop"), static_cast<size_t>(c.pickUps));
    EXPECT_EQ(f.audio->Count("Play:SmokeAnimation"), static_cast<size_t>(c.tiers))
        << "each stage change and the end";
    // The script took the plain reward: its coins landed, no ad ran and the banner went away.
    EXPECT_EQ(f.wallet->Get(game::WalletService::ResourceType::Coin), 20);
    EXPECT_TRUE(f.adSdk->rewardedShows.empty());
    EXPECT_EQ(f.adSdk->bannerHideCalls, 1);
    for (const auto& line : log.Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.Full();
}

// The controller initialises only the items and free props it lists: an unlisted one would never learn
// its home, its resting sorting order or its tip scale.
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
    }
    EXPECT_EQ(found, static_cast<size_t>(c.items));
    EXPECT_EQ(listed.size(), static_cast<size_t>(c.items));
    std::set<const game::LevelActions::ActionTypes::DraggableItem*> props;
    for (const auto& prop : controller->_simpleDraggables)
        props.insert(prop.Get());
    for (auto* prop : f.world.ActiveScene().FindAll<game::LevelActions::ActionTypes::DraggableItem>(true))
        EXPECT_TRUE(props.count(prop)) << prop->Owner().Path() << " is not listed as a free prop";
}

INSTANTIATE_TEST_SUITE_P(Content, LevelScene,
                         ::testing::Values(LevelCase{"Level1", "FruitSalad", "Level2", 9, 2, 9, 10, 10},
                                           LevelCase{"Level2", "Pancakes", "Level3", 9, 3, 9, 10, 10},
                                           LevelCase{"Level3", "Burger", "Level4", 8, 2, 8, 9, 9},
                                           LevelCase{"Level4", "Smoothie", "Level1", 9, 1, 6, 7, 7}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace leveltest
