// What the player uses shows it was used: a pourer tips and pours while it is held over its step and is
// left emptied, and the cupcake batter leaves its bowl cup by cup.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LevelSceneFixture.h"
#include "engine/objects/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/LevelActions/ActionTypes/DragAndMoveTargetObject.h"
#include "game/LevelActions/ActionTypes/DragToTarget.h"

namespace leveltest {
namespace {

std::string SolutionOf(const std::string& scene) {
    return std::string(COOKING_DEFAULT_CONTENT_DIR) + "/scenes/" + scene + ".solution";
}

// The objects under the item (not the item itself) that are authored switched off.
std::vector<const engine::Object*> HiddenParts(const engine::Object& item) {
    std::vector<const engine::Object*> hidden;
    item.VisitSubtree(true, [&](const engine::Object& part) {
        if (&part != &item && !part.ActiveSelf()) hidden.push_back(&part);
        return true;
    });
    return hidden;
}

// An item held above what it fills (its offset lifts it over the finger) pours into it.
struct Pourer {
    game::LevelActions::ActionTypes::DragToTarget* step;
    std::shared_ptr<engine::Sprite> atStart;
    std::vector<const engine::Object*> hiddenParts;
    // What it showed in the last frame it lay on the table (a tutorial may outline it meanwhile).
    std::shared_ptr<engine::Sprite> lyingThere;
    bool held = false;
    bool pouredWhileHeld = false;
    bool heldInItsStep = false;
};

// Plays the level's solution and checks every pourer in it; gives how many it found.
int CheckPourers(const std::string& scene) {
    LevelSceneFixture f;
    f.Load(scene);
    auto* controller = game::NewScripts::CookingGameController::Instance();
    if (!controller) {
        ADD_FAILURE() << "the scene did not load";
        return 0;
    }
    std::vector<std::unique_ptr<Pourer>> pourers;
    for (const auto& item : controller->_draggableItems) {
        auto* drag = dynamic_cast<game::LevelActions::ActionTypes::DragToTarget*>(item.Get());
        if (!drag || drag->isClick || drag->offsetY <= 0) continue;
        auto pourer =
            std::make_unique<Pourer>(Pourer{drag, drag->spriteRenderer->GetSprite(),
                                            HiddenParts(drag->Owner()), drag->spriteRenderer->GetSprite()});
        Pourer* p = pourer.get();
        drag->DragStarted().Add([p, controller](game::NewScripts::IDraggable&) {
            p->held = controller->IsCurrentStep(*p->step);
            p->heldInItsStep |= p->held;
        });
        drag->DragEnded().Add([p](game::NewScripts::IDraggable&) { p->held = false; });
        pourers.push_back(std::move(pourer));
    }
    if (pourers.empty()) return 0;

    auto look = [&] {
        for (auto& p : pourers) {
            if (!p->held) {
                p->lyingThere = p->step->spriteRenderer->GetSprite();
                continue;
            }
            bool pours = p->step->spriteRenderer->GetSprite() != p->lyingThere;
            for (const engine::Object* part : p->hiddenParts)
                pours |= part->ActiveInHierarchy();
            p->pouredWhileHeld |= pours;
        }
    };
    auto runner = f.Play(SolutionOf(scene));
    f.RunUntilEnd(*runner, 90, look);
    EXPECT_TRUE(controller->LevelEnded());
    for (const auto& p : pourers) {
        SCOPED_TRACE(p->step->Owner().Path());
        EXPECT_TRUE(p->heldInItsStep) << "the solution never poured it";
        EXPECT_TRUE(p->pouredWhileHeld) << "held over its step, it looks as it lay on the table";
        EXPECT_TRUE(p->step->IsCompleted());
        EXPECT_TRUE(p->step->spriteRenderer->GetSprite() != p->atStart)
            << "looks untouched after its step: still " << p->atStart->Name();
    }
    return static_cast<int>(pourers.size());
}

TEST(PouringTools, PourWhileHeldOverTheirStepAndAreLeftEmptied) {
    int found = 0;
    for (const char* scene :
         {"Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level7", "Level8"}) {
        SCOPED_TRACE(scene);
        found += CheckPourers(scene);
    }
    EXPECT_GT(found, 0) << "no level pours anything";
}

// The whisk, then the three cups into the tray in the given order.
struct CupOrder {
    const char* name;
    int first, second, third;
};

std::ostream& operator<<(std::ostream& os, const CupOrder& c) {
    return os << c.name;
}

std::string CupsScript(const CupOrder& order) {
    std::string script =
        "wait-active Tier1 15\nwait 0.3\ndrag Tier1/Whisk Tier1/BowlSpot 0.5\nwait-active Tier1/Batter/Cup1 "
        "4\n";
    for (int cup : {order.first, order.second, order.third})
        script += "drag Tier1/Batter/Cup" + std::to_string(cup) + " Tier1/Tray/Hole" + std::to_string(cup) +
                  " 0.4\n";
    return script;
}

// The picture on top at the bowl: what the player sees of it.
std::string BowlPicture(const engine::Scene& scene) {
    const engine::SpriteRenderer* top = nullptr;
    for (const auto* renderer : scene.Find("Tier1/Bowl")->GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (!renderer->GetSprite()) continue;
        if (!top || renderer->GetSortingOrder() >= top->GetSortingOrder()) top = renderer;
    }
    return top ? top->GetSprite()->Name() : "";
}

class CupcakeBatter : public ::testing::TestWithParam<CupOrder> {};

TEST_P(CupcakeBatter, TheBowlShowsLessWithEveryCupInTheTray) {
    LevelSceneFixture f;
    f.Load("Level6");
    const engine::Scene& scene = f.world.ActiveScene();
    std::vector<const game::LevelActions::ActionTypes::DragAndMoveTargetObject*> cups;
    for (int cup = 1; cup <= 3; ++cup)
        cups.push_back(scene.Find("Tier1/Batter/Cup" + std::to_string(cup))
                           ->GetComponent<game::LevelActions::ActionTypes::DragAndMoveTargetObject>());
    auto cupsIn = [&] {
        return static_cast<int>(
            std::count_if(cups.begin(), cups.end(), [](auto* c) { return c->IsCompleted(); }));
    };
    auto* whisk = scene.Find("Tier1/Whisk")->GetComponent<game::NewScripts::StepItem>();

    std::vector<std::string> pictures;  // once the batter is made, then after each cup
    int counted = -1;
    auto runner =
        engine::InputScriptRunner::Start(f.world, engine::InputScript::Parse(CupsScript(GetParam()), "cups"));
    for (int frame = 0; frame < 60 * 30 && !runner->IsFinished(); ++frame) {
        f.world.RunFrames(1);
        testsupport::CloseSelfOpeningPopups(f.world);
        // The batter shows once the whisk has done its work.
        const int in =
            whisk->IsCompleted() && !scene.Find("Tier1/Bowl/Whisking")->ActiveInHierarchy() ? cupsIn() : -1;
        if (in == counted) continue;
        counted = in;
        if (in >= 0) pictures.push_back(BowlPicture(scene));
    }
    ASSERT_FALSE(runner->Failed()) << runner->ErrorText();
    ASSERT_EQ(cupsIn(), 3);
    ASSERT_EQ(pictures.size(), 4u) << "the batter, then each cup";
    EXPECT_EQ(std::set<std::string>(pictures.begin(), pictures.end()).size(), pictures.size())
        << "the bowl looked the same after a cup as before it: " << pictures[0] << ", " << pictures[1] << ", "
        << pictures[2] << ", " << pictures[3];
}

INSTANTIATE_TEST_SUITE_P(Content, CupcakeBatter,
                         ::testing::Values(CupOrder{"LeftToRight", 1, 2, 3}, CupOrder{"RightToLeft", 3, 2, 1},
                                           CupOrder{"MiddleFirst", 2, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace leveltest
