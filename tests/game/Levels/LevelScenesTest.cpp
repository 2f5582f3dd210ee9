#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "LevelSceneFixture.h"
#include "engine/core/Log.h"
#include "engine/objects/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/PictureScale.h"
#include "game/Hints/HintButton.h"
#include "game/LevelActions/ActionTypes/ClickableItem.h"
#include "game/LevelActions/ActionTypes/Deliver/DeliverObjectsToTarget.h"
#include "game/LevelActions/ActionTypes/DragAndMoveTargetObject.h"
#include "game/LevelActions/ActionTypes/DragAndPlayAnimation.h"
#include "game/LevelActions/ActionTypes/DragToAnyTarget.h"
#include "game/LevelActions/ActionTypes/DragToDraw.h"
#include "game/LevelActions/ActionTypes/DragToDrawOneOf.h"
#include "game/LevelActions/ActionTypes/DragToTarget.h"
#include "game/LevelActions/ActionTypes/DraggableItem.h"
#include "game/LevelActions/ActionTypes/Reveal/DragToRevealSprite.h"
#include "game/LevelActions/ActionTypes/RollOver/RollOverBase.h"
#include "game/LevelActions/ActionTypes/Sift/Sieve.h"
#include "game/LevelActions/ActionTypes/Stretch/StretchItem.h"
#include "game/LevelActions/ActionTypes/SwipeToDirection.h"
#include "game/LevelActions/ActionTypes/WaitContinuousAction.h"
#include "game/LevelProgress/LevelProgressBar.h"
#include "game/LevelProgress/LevelProgressBarManager.h"
#include "game/LevelProgress/LevelProgressTracker.h"
#include "game/Levels/UnfinishedLevelReport.h"
#include "game/Oven/Oven.h"
#include "game/Painting/Painter.h"
#include "game/Recipes/RecipesView.h"
#include "game/Settings/MenuController.h"
#include "game/SmokeAnimController.h"
#include "game/TimeLimit/LevelTimeLimitView.h"
#include "game/TimeLimit/TimerButton.h"
#include "game/TipSystem/Tips.h"

namespace leveltest {
namespace {

struct LevelCase {
    const char* scene;
    const char* analyticsName;
    const char* nextScene;
    int steps;
    int tiers;
    int wrongDrops;  // drops in the solution that go home
    // The success, drop and pick-up sounds the solution makes. Drag-to-target steps make a chime each,
    // and a thud and a pop each and per wrong drop; drawing tools sound on their own terms.
    struct Sounds {
        int chimes, thuds, pops;
    };
    std::optional<Sounds> sounds{};
    // The steps of the recipe's other branch, which the solution leaves undone.
    std::vector<std::string> notTaken{};
    LevelCase::Sounds Expected() const {
        return sounds.value_or(Sounds{steps, steps + wrongDrops, steps + wrongDrops});
    }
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
    for (const auto& item : controller->_draggableItems) {
        const bool otherBranch = Count(c.notTaken, item->Owner().Path()) > 0;
        EXPECT_EQ(item->IsCompleted(), !otherBranch)
            << item->Owner().Path() << " (step " << item->stepId << ")"
            << (otherBranch ? " is on the branch not taken" : " was never done");
    }
    EXPECT_TRUE(f.AppEventLogged(std::string("Level_") + c.analyticsName + "_End"));
    EXPECT_EQ(f.loader->loads, std::vector<std::string>{c.nextScene});
    // Every step succeeded once (the success sound), every change of stage and the end came with smoke, and
    // the wrong drops went home with the drop sound alone.
    const LevelCase::Sounds sounds = c.Expected();
    EXPECT_EQ(Count(f.audio->clipsPlayed, "chime"), static_cast<size_t>(sounds.chimes));
    EXPECT_EQ(Count(f.audio->clipsPlayed, "thud"), static_cast<size_t>(sounds.thuds));
    EXPECT_EQ(Count(f.audio->clipsPlayed, "pop"), static_cast<size_t>(sounds.pops));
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
        using namespace game::LevelActions::ActionTypes;
        // Taps and waits make no success sound of their own.
        EXPECT_TRUE(
            dynamic_cast<DragToTarget*>(step) || dynamic_cast<DragToDraw*>(step) ||
            dynamic_cast<DragToDrawOneOf*>(step) || dynamic_cast<ClickableItem*>(step) ||
            dynamic_cast<WaitContinuousAction*>(step) || dynamic_cast<SwipeToDirection*>(step) ||
            dynamic_cast<Stretch::StretchItem*>(step) || dynamic_cast<Sift::Sieve*>(step) ||
            dynamic_cast<RollOver::RollOverBase*>(step) || dynamic_cast<Reveal::DragToRevealSprite*>(step) ||
            dynamic_cast<DragAndPlayAnimation*>(step) || dynamic_cast<DragAndMoveTargetObject*>(step) ||
            dynamic_cast<game::Oven::Oven*>(step) || dynamic_cast<DragToAnyTarget*>(step) ||
            dynamic_cast<Deliver::DeliverObjectsToTarget*>(step))
            << step->Owner().Path() << " is a step whose sounds these tests do not count";
    }
    EXPECT_EQ(found, static_cast<size_t>(c.steps));
    EXPECT_EQ(listed.size(), static_cast<size_t>(c.steps));
    // An unlisted painter would never hide its sprite, so there would be nothing to draw.
    std::set<const game::Painting::Painter*> painters;
    for (const auto& painter : controller->_painters)
        painters.insert(painter.Get());
    for (auto* painter : f.world.ActiveScene().FindAll<game::Painting::Painter>(true))
        EXPECT_TRUE(painters.count(painter)) << painter->Owner().Path() << " is not listed";
    // An unlisted step would never pulse when the player is stuck on it.
    auto* tips = f.world.ActiveScene().FindAll<game::TipSystem::Tips>(true).at(0);
    std::set<const game::NewScripts::StepItem*> tipped;
    for (const auto& item : tips->_stepItems)
        tipped.insert(item.Get());
    EXPECT_EQ(tipped, listed) << "the tips list other steps than the controller";
    // An unlisted free prop would never learn its home.
    std::set<const game::LevelActions::ActionTypes::DraggableItem*> props;
    for (const auto& prop : controller->_simpleDraggables)
        props.insert(prop.Get());
    for (auto* prop : f.world.ActiveScene().FindAll<game::LevelActions::ActionTypes::DraggableItem>(true))
        EXPECT_TRUE(props.count(prop)) << prop->Owner().Path() << " is not listed as a free prop";
}

// What the player can touch, the player can see: while the level is played, every collider that takes
// the pointer belongs to an object whose picture is on the table.
TEST_P(LevelScene, EveryColliderInPlayShowsItsPicture) {
    const LevelCase& c = GetParam();
    std::set<std::string> unseen;
    LevelSceneFixture f;
    f.Load(c.scene);
    auto look = [&] {
        for (const auto* collider : f.world.ActiveScene().FindAll<engine::Collider2D>()) {
            if (!collider->IsActiveAndEnabled()) continue;
            const auto* renderer = collider->Owner().GetComponent<engine::SpriteRenderer>();
            if (!renderer || !renderer->GetSprite() || renderer->GetColor().a <= 0.0f)
                unseen.insert(collider->Owner().Path());
        }
    };
    look();
    auto runner = f.Play(SolutionOf(c.scene));
    f.RunUntilEnd(*runner, 90, look);
    EXPECT_FALSE(runner->Failed()) << runner->ErrorText();
    for (const auto& path : unseen)
        ADD_FAILURE() << path << " can be touched while nothing of it shows";
}

// A missed drop sends a piece back to where it lay when the level began, so each step has to begin with
// its piece still there: where the player takes it from is where a miss brings it back.
TEST_P(LevelScene, EveryDragBeginsWhereAMissedDropReturnsIt) {
    const LevelCase& c = GetParam();
    std::map<const game::NewScripts::StepItem*, glm::vec3> home;
    std::vector<std::string> moved;
    int looked = 0;
    LevelSceneFixture f;
    f.Load(c.scene);
    auto* controller = game::NewScripts::CookingGameController::Instance();
    ASSERT_NE(controller, nullptr);
    for (const auto& item : controller->_draggableItems)
        home[item.Get()] = item->Owner().Position();
    controller->StepIndexChanged.Add([&] {
        for (const auto& item : controller->_draggableItems) {
            using namespace game::LevelActions::ActionTypes;
            const game::NewScripts::StepItem* drag = item.Get();
            const auto* toTarget = dynamic_cast<const DragToTarget*>(drag);
            const auto* toAnimation = dynamic_cast<const DragAndPlayAnimation*>(drag);
            // Drawing tools and the items that move a target go home on release as well.
            const bool tool = dynamic_cast<const DragToDraw*>(drag) ||
                              dynamic_cast<const DragToDrawOneOf*>(drag) ||
                              dynamic_cast<const DragAndMoveTargetObject*>(drag) ||
                              dynamic_cast<const DragToAnyTarget*>(drag) ||
                              dynamic_cast<const Deliver::DeliverObjectsToTarget*>(drag);
            if (!(toTarget && !toTarget->isClick) && !(toAnimation && !toAnimation->isClick) && !tool)
                continue;
            if (drag->IsCompleted() || !controller->IsCurrentStep(*drag)) continue;
            ++looked;
            if (glm::distance(drag->Owner().Position(), home[drag]) > 0.01f)
                moved.push_back(drag->Owner().Path() + " (step " + std::to_string(drag->stepId) + ")");
        }
    });
    auto runner = f.Play(SolutionOf(c.scene));
    f.RunUntilEnd(*runner, 90);
    EXPECT_TRUE(controller->LevelEnded());
    EXPECT_GT(looked, 0);
    for (const auto& item : moved)
        ADD_FAILURE() << item << " is taken from elsewhere than where a miss sends it";
}

// What a step made is on screen for a moment before smoke covers the table: each stage change, and the
// end of the level, comes a while after the success that starts it.
TEST_P(LevelScene, TheSmokeWaitsUntilTheStepsResultWasSeen) {
    const LevelCase& c = GetParam();
    constexpr int kSeenFrames = 30;  // half a second at the fixed step
    std::vector<int> waits;
    LevelSceneFixture f;
    f.Load(c.scene);
    const auto* smoke = f.world.ActiveScene().Find("Smoke")->GetComponent<game::SmokeAnimController>();
    ASSERT_NE(smoke, nullptr);
    auto* controller = game::NewScripts::CookingGameController::Instance();
    ASSERT_NE(controller, nullptr);
    int lastStep = controller->CurrentStepIndex;
    int frame = 0;
    int lastSuccess = 0;
    size_t successes = 0;
    bool smoking = false;
    auto look = [&] {
        ++frame;
        // A success is a chime or a step that moved on (a drawing step has no chime of its own).
        const size_t now = Count(f.audio->clipsPlayed, "chime");
        const int step = controller->CurrentStepIndex;
        if (now != successes || step != lastStep) lastSuccess = frame;
        successes = now;
        lastStep = step;
        if (smoke->IsSmoking() && !smoking) waits.push_back(frame - lastSuccess);
        smoking = smoke->IsSmoking();
    };
    auto runner = f.Play(SolutionOf(c.scene));
    f.RunUntilEnd(*runner, 90, look);
    ASSERT_EQ(waits.size(), static_cast<size_t>(c.tiers)) << "each stage change and the end";
    for (size_t i = 0; i < waits.size(); ++i)
        EXPECT_GE(waits[i], kSeenFrames)
            << "smoke " << i + 1 << " came " << waits[i] << " frames after its step";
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

// The recipe book has a page for every stage, each its own picture of the page's size, so the page in
// the interface shows it whole; the book opens the page of the stage in play.
TEST_P(LevelScene, TheRecipeBookHasAPictureForEveryStage) {
    const LevelCase& c = GetParam();
    LevelSceneFixture f;
    f.Load(c.scene);
    const engine::Scene& scene = f.world.ActiveScene();
    auto* view = scene.FindAll<game::Recipes::RecipesView>(true).at(0);
    ASSERT_EQ(view->PagesCount(), c.tiers);
    std::set<const engine::Sprite*> pictures;
    for (int i = 0; i < view->PagesCount(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const auto& picture = view->Page(i)->_openedPage->GetSprite();
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(pictures.insert(picture.get()).second) << "the same picture as another stage";
        const auto* frame = view->Page(i)->_openedPage->Owner().GetComponent<engine::ui::RectTransform>();
        EXPECT_EQ(glm::vec2(picture->Rect().width, picture->Rect().height), frame->SizeDelta());
    }
}

// Under each kind of bar the remote configuration may choose, the level's stages count exactly the
// steps played in them, so the bar is full when the dish is done, and it goes away after the end.
TEST_P(LevelScene, EveryKindOfProgressBarFillsAsTheDishIsMadeAndHidesAfterTheEnd) {
    using game::Analytics::AbTesting::ProgressBarType;
    const LevelCase& c = GetParam();
    for (ProgressBarType type :
         {ProgressBarType::StarPerTier, ProgressBarType::MarkPerTier, ProgressBarType::SingleStar}) {
        SCOPED_TRACE(engine::EnumToString(type));
        LevelSceneFixture f;
        f.UseProgressBar(type);
        f.Load(c.scene);
        auto* controller = game::NewScripts::CookingGameController::Instance();
        ASSERT_NE(controller, nullptr);
        auto* bars =
            f.world.ActiveScene().FindAll<game::Settings::MenuController>(true).at(0)->LevelProgressBar();
        ASSERT_NE(bars, nullptr);
        const game::LevelProgress::LevelProgressBar* bar = bars->ActiveBar();
        ASSERT_NE(bar, nullptr) << "no bar of this kind fits the level";
        EXPECT_TRUE(bar->Owner().ActiveInHierarchy());
        EXPECT_EQ(bar->SegmentsCount(), type == ProgressBarType::SingleStar ? 1 : c.tiers);
        bool hiddenBeforeTheEnd = false;
        auto look = [&] { hiddenBeforeTheEnd |= !controller->LevelEnded() && !bars->Owner().ActiveSelf(); };
        auto runner = f.Play(SolutionOf(c.scene));
        f.RunUntilEnd(*runner, 90, look);
        ASSERT_TRUE(controller->LevelEnded());
        EXPECT_FALSE(hiddenBeforeTheEnd);
        for (const auto& [tier, progress] : controller->_levelProgressTracker->TiersProgresses())
            EXPECT_EQ(progress.CompletedSteps, progress.TotalSteps) << "stage " << tier;
        for (const auto& fill : bar->_fills)
            EXPECT_FLOAT_EQ(fill._fill->FillAmount(), 1.0f);
        // The reward was taken seconds after the end.
        EXPECT_FALSE(bars->Owner().ActiveSelf()) << "still shown long after the end";
    }
}

// The broth pours and the pot simmers without a chime; the salt lands without a thud; the ladle's two
// moves pop together at its first press. Croutons and chives are chosen, so the seeds and their oil stay.
const LevelCase kSoup{"Level9",
                      "PumpkinSoup",
                      "Level10",
                      14,
                      2,
                      1,
                      {{9, 5, 13}},
                      {"Tier2/Garnish/SeedsPath/Bag", "Tier2/Garnish/SeedsPath/Oil"}};
// One pull folds three dumplings with one chime and no press sound; the pot boils without one; the flour
// and the rolling are done in the hand, and every slotted spoon thuds as it is let go.
const LevelCase kDumplings{"Level10", "Dumplings", "Level1", 17, 2, 1, {{14, 12, 14}}};

INSTANTIATE_TEST_SUITE_P(Content, LevelScene,
                         ::testing::Values(LevelCase{"Level1", "FruitSalad", "Level2", 8, 2, 1},
                                           LevelCase{"Level2", "Pancakes", "Level3", 9, 3, 1},
                                           LevelCase{"Level3", "Burger", "Level4", 8, 2, 1},
                                           // Six drags and the spoon, moved and let go; the tap and the
                                           // two waits make no success sound.
                                           LevelCase{"Level4", "Smoothie", "Level5", 9, 1, 0, {{6, 7, 7}}},
                                           // The ladle's press and release, the spoon's two presses.
                                           LevelCase{"Level5", "Pizza", "Level6", 2, 1, 1, {{0, 1, 3}}},
                                           // The whisk (its success is a whoosh), three cups and the mitt;
                                           // the oven rings.
                                           LevelCase{"Level6", "Cupcakes", "Level7", 6, 1, 0, {{4, 0, 5}}},
                                           // Sift, roll, stretch, lay in, cut, fill, cover, glaze.
                                           LevelCase{"Level7", "ApplePie", "Level8", 8, 2, 0, {{5, 4, 6}}},
                                           // Three drops, the sieve and three deliveries: each takes up
                                           // with a pop and succeeds with a chime; the sieve, done in
                                           // the player's hand, is let go without a thud.
                                           LevelCase{"Level8", "Cookies", "Level9", 7, 2, 0, {{7, 6, 7}}},
                                           kSoup, kDumplings),
                         [](const auto& info) { return std::string(info.param.scene); });

// The pizza's solution starts its topping stroke on a pepperoni spot: pepperoni is chosen and
// spread, the mushrooms stay hidden, and both drawings were counted by their painters. The same with
// the pictures drawn smaller, as a small window draws them: the brush covers the same share.
class PizzaLevel : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override { engine::SetPictureScale(GetParam()); }
    void TearDown() override { engine::SetPictureScale(1.0f); }
};

TEST_P(PizzaLevel, SolutionChoosesPepperoniAndLeavesTheMushroomsHidden) {
    LevelSceneFixture f;
    f.Load("Level5");
    auto find = [&](const std::string& name) -> game::Painting::Painter* {
        for (auto* painter : f.world.ActiveScene().FindAll<game::Painting::Painter>(true))
            if (painter->Owner().Name() == name) return painter;
        return nullptr;
    };
    auto *sauce = find("Sauce"), *pepperoni = find("Pepperoni"), *mushrooms = find("Mushrooms");
    ASSERT_TRUE(sauce && pepperoni && mushrooms);
    ASSERT_TRUE(sauce->_spriteToReveal.Get());
    EXPECT_FLOAT_EQ(sauce->_spriteToReveal.Get()->GetSprite()->GetTexture()->ArtScale(), GetParam());
    auto* spoon = f.world.ActiveScene().FindAll<game::LevelActions::ActionTypes::DragToDrawOneOf>(true).at(0);

    auto runner = f.Play(SolutionOf("Level5"));
    f.RunUntilEnd(*runner, 90);

    EXPECT_TRUE(sauce->IsFinished());
    EXPECT_TRUE(pepperoni->IsFinished());
    EXPECT_EQ(spoon->SelectedPainter(), pepperoni);
    EXPECT_FALSE(mushrooms->IsFinished());
    EXPECT_EQ(mushrooms->PaintedPixels(), 0);
    EXPECT_GT(f.audio->Count("Play"), 2u) << "the paint sounds";
}

INSTANTIATE_TEST_SUITE_P(PictureScales, PizzaLevel, ::testing::Values(1.0f, 8 / 12.0f, 0.5f));

}  // namespace
}  // namespace leveltest
