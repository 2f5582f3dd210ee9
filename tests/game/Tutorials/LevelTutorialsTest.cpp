// The tutorials placed in the levels: a fresh player sees each of a level's tutorials once while the
// level's solution plays it to its end, and a player who has finished them all sees none.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "../Levels/LevelSceneFixture.h"
#include "engine/core/Enum.h"
#include "game/Levels/UnfinishedLevelReport.h"
#include "support/TutorialWatch.h"

namespace leveltest {
namespace {

using game::Tutorials::TutorialType;

// One level and exactly the kinds it must show. An empty set is an expectation too: the level
// shows no tutorial at all.
struct LevelTutorials {
    const char* scene;
    std::set<TutorialType> kinds;
};

// Lets GoogleTest name the scene when a case fails.
std::ostream& operator<<(std::ostream& os, const LevelTutorials& c) {
    return os << c.scene;
}

class LevelTutorialsTest : public ::testing::TestWithParam<LevelTutorials> {};

// For "Level3" this gives scenes/Level3.solution under the content directory, which the build has
// to define as a string macro.
std::string SolutionOf(const std::string& scene) {
    return std::string(COOKING_DEFAULT_CONTENT_DIR) + "/scenes/" + scene + ".solution";
}

// Plays the level's solution to its end, watching the tutorials.
testsupport::TutorialWatch Play(LevelSceneFixture& f, const std::string& scene) {
    // Filled by the callback below while the solution runs, then returned, so the tests can judge
    // the showings after the level has ended.
    testsupport::TutorialWatch watch;
    f.Load(scene);
    auto runner = f.Play(SolutionOf(scene));
    f.RunUntilEnd(*runner, 90, [&] { watch.Look(f.world); });
    const auto* controller = game::NewScripts::CookingGameController::Instance();
    // These are EXPECT and not ASSERT because the ASSERT macros only work in functions that return
    // void. After a failure the caller still goes on with whatever was watched.
    EXPECT_FALSE(runner->Failed()) << runner->ErrorText();
    EXPECT_TRUE(controller && controller->LevelEnded())
        << game::Levels::UnfinishedLevelReport(f.world).value_or("");
    return watch;
}

TEST_P(LevelTutorialsTest, AFreshPlayerSeesEachOnceAndTheSolutionFollowsThem) {
    const LevelTutorials& c = GetParam();
    LevelSceneFixture f;
    const testsupport::TutorialWatch watch = Play(f, c.scene);
    for (TutorialType kind : c.kinds)
        EXPECT_EQ(watch.Shows(kind), 1) << engine::EnumToString(kind);
    // The record maps a kind to a flag, so an entry alone doesn't mean completion; only those set
    // to true count.
    std::set<TutorialType> completed;
    for (const auto& [kind, done] : *f.holder->TutorialData->TutorialsCompleted)
        if (done) completed.insert(kind);
    EXPECT_EQ(completed, c.kinds);
    // Each listed kind was seen once above, so an equal number of kinds leaves no room for an
    // unlisted one.
    EXPECT_EQ(watch.Shows().size(), c.kinds.size()) << "no other kind showed";
    EXPECT_FALSE(f.world.ActiveScene().Find("UI/Tutorials/DarkOverlay")->ActiveSelf())
        << "the overlay went away";
}

TEST_P(LevelTutorialsTest, APlayerWhoFinishedThemAllSeesNone) {
    LevelSceneFixture f;
    // Fills the record before the level loads. The loop ends at 15, so a kind with a higher number
    // would count as unfinished here.
    for (int kind = 1; kind <= 15; ++kind)
        (*f.holder->TutorialData->TutorialsCompleted)[static_cast<TutorialType>(kind)] = true;
    const testsupport::TutorialWatch watch = Play(f, GetParam().scene);
    EXPECT_TRUE(watch.Shows().empty());
    // Kinds that are already completed must not be saved a second time.
    EXPECT_EQ(f.saves->Count("TutorialData"), 0u);
}

// A tutorial placed in or taken out of a level needs its row changed here, since the sets are
// compared exactly.
INSTANTIATE_TEST_SUITE_P(
    Content, LevelTutorialsTest,
    ::testing::Values(LevelTutorials{"Level1", {TutorialType::Drag, TutorialType::CloseRecipe}},
                      LevelTutorials{"Level2", {TutorialType::OpenRecipe, TutorialType::Click}},
                      LevelTutorials{"Level3", {}}, LevelTutorials{"Level4", {TutorialType::Timer}},
                      LevelTutorials{"Level5", {TutorialType::Spatula, TutorialType::Draw}},
                      LevelTutorials{"Level6", {TutorialType::Bake}},
                      LevelTutorials{"Level7",
                                     {TutorialType::SwipesRollOver, TutorialType::Stretch,
                                      TutorialType::Swipe, TutorialType::DragToRevealSprite}},
                      LevelTutorials{"Level8", {}}, LevelTutorials{"Level9", {TutorialType::Spoon}},
                      LevelTutorials{"Level10",
                                     {TutorialType::DistanceRollOverFlour,
                                      TutorialType::DistanceRollOverDough, TutorialType::Stretch}}),
    [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace leveltest
