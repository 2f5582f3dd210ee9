// Input no finger would give but a broken driver, a cat on the screen or a window manager can: thousands
// of pointer events between two frames, releases with no press, the window resized every frame of a
// drag. The level goes on: no crash, no step completed twice, and every item that was dragged comes
// to rest at its home or on a target.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/HeadlessBackend.h"
#include "game/LevelActions/ActionTypes/DragToTarget.h"
#include "game/NewScripts/CookingGameController.h"
#include "game/NewScripts/StepItem.h"
#include "support/GameRun.h"

namespace {

using game::LevelActions::ActionTypes::DragToTarget;
using game::NewScripts::CookingGameController;
using game::NewScripts::StepItem;

constexpr glm::ivec2 kScreen{1280, 720};

// The first level with its recipe page closed, and a record of every step completion from then on.
class StormedLevel {
public:
    explicit StormedLevel(const testsupport::TempFolder& data) : game(data.Path()) {
        EXPECT_TRUE(game.WaitForLevel(game.Catalogue()[0]));
        EXPECT_TRUE(
            game.RunScript("wait-active Tier1 15\nwait-active UI/Recipes/Page1 5\n"
                           "click UI/Recipes/Page1\nwait 0.5\n"));
        controller = CookingGameController::Instance();
        for (StepItem* item : game.World().ActiveScene().FindAll<StepItem>(true))
            _subscriptions.emplace_back(item->Completed(), [this, item] { ++completions[item]; });
        _subscriptions.emplace_back(controller->StepIndexChanged,
                                    [this] { stepIndices.push_back(controller->CurrentStepIndex); });
        startIndex = controller->CurrentStepIndex;
        for (DragToTarget* item : Items())
            homes[item] = item->Owner().Position();
    }

    std::vector<DragToTarget*> Items() { return game.World().ActiveScene().FindAll<DragToTarget>(false); }
    engine::Pointer& Pointer() { return game.App().GetPointer(); }
    engine::HeadlessBackend& Screen() {
        return dynamic_cast<engine::HeadlessBackend&>(game.App().GetBackend());
    }
    // Where a finger aims at the object: its collider's centre, as the input scripts aim.
    glm::vec2 ScreenOf(const std::string& path) {
        const engine::Object& object = *game.World().ActiveScene().Find(path);
        const auto* collider = object.GetComponent<engine::Collider2D>();
        return game.App().GetCamera().WorldToScreen(collider ? glm::vec3(collider->WorldBounds().Center(), 0)
                                                             : object.Position());
    }

    // The pointer let go, the window back at its size, a second of frames: then the checks.
    void SettleAndCheck() {
        Pointer().SetButton(false);
        Screen().SetScreenSize(kScreen);
        game.RunUntil([] { return false; }, 1.0f);
        for (const auto& [item, count] : completions)
            EXPECT_LE(count, 1) << item->Owner().Path() << " completed more than once";
        int expected = startIndex;
        for (int index : stepIndices)
            EXPECT_EQ(index, ++expected) << "the step counter jumped";
        for (DragToTarget* item : Items()) {
            const glm::vec3 at = item->Owner().Position();
            bool rests = glm::distance(at, homes[item]) < 1e-3f;
            for (const auto& target : item->_targets)
                if (target &&
                    glm::distance(glm::vec2(at), glm::vec2(target->Position())) <= item->_snapDistance)
                    rests = true;
            EXPECT_TRUE(rests) << item->Owner().Path() << " was left at (" << at.x << ", " << at.y
                               << "), home (" << homes[item].x << ", " << homes[item].y << "), steps "
                               << stepIndices.size() << ", its step " << item->stepId << " done "
                               << item->IsCompleted();
        }
    }

    testsupport::GameRun game;
    CookingGameController* controller = nullptr;
    int startIndex = 0;
    std::map<const StepItem*, int> completions;
    std::vector<int> stepIndices;
    std::map<const DragToTarget*, glm::vec3> homes;

private:
    std::vector<engine::ScopedSubscription> _subscriptions;
};

TEST(InputStorm, ThousandsOfPointerEventsInOneFrameCompleteNoStepTwice) {
    testsupport::TempFolder data;
    StormedLevel level(data);
    std::mt19937 random(7);
    // Over the table and past the screen's edges, below the menu and book buttons (a tap there would
    // only restart the level or open the book).
    std::uniform_real_distribution<float> x(-50, kScreen.x + 50), y(240, kScreen.y + 50);
    for (int frame = 0; frame < 240; ++frame) {
        for (int event = 0; event < 3000; ++event) {
            level.Pointer().MoveTo({x(random), y(random)});
            if (random() % 3 == 0) level.Pointer().SetButton(random() % 2 == 0);
        }
        level.game.Frame();
    }
    level.SettleAndCheck();
}

TEST(InputStorm, ReleasesWithoutPressesDoNothing) {
    testsupport::TempFolder data;
    StormedLevel level(data);
    const glm::vec2 knife = level.ScreenOf("Tier1/Knife"), banana = level.ScreenOf("Tier1/Banana");
    for (int frame = 0; frame < 120; ++frame) {
        for (int event = 0; event < 500; ++event) {
            level.Pointer().MoveTo(event % 2 ? knife : banana);
            level.Pointer().SetButton(false);
        }
        level.game.Frame();
    }
    EXPECT_TRUE(level.stepIndices.empty()) << "a release with no press completed a step";
    level.SettleAndCheck();
}

TEST(InputStorm, PressesAndReleasesAtManyPlacesInOneFrameActAsTheLastOnes) {
    testsupport::TempFolder data;
    StormedLevel level(data);
    const glm::vec2 knife = level.ScreenOf("Tier1/Knife"), banana = level.ScreenOf("Tier1/Banana");
    // Fingers everywhere, and the frame ends with the knife held: the drag goes on from there.
    for (int event = 0; event < 1000; ++event) {
        level.Pointer().MoveTo(event % 2 ? knife : banana);
        level.Pointer().SetButton(event % 3 != 0);
    }
    level.Pointer().MoveTo(knife);
    level.Pointer().SetButton(true);
    level.game.Frame();
    for (int frame = 1; frame <= 30; ++frame) {
        level.Pointer().MoveTo(knife + (banana - knife) * (frame / 30.0f));
        level.game.Frame();
    }
    level.SettleAndCheck();
    EXPECT_EQ(level.stepIndices.size(), 1u) << "the knife cut the banana once";
}

TEST(InputStorm, AReleaseAndANewPressInOneFrameMidDragStillBringTheItemHome) {
    testsupport::TempFolder data;
    StormedLevel level(data);
    const glm::vec2 knife = level.ScreenOf("Tier1/Knife"), banana = level.ScreenOf("Tier1/Banana");
    const glm::vec2 away = knife - (banana - knife) * 0.5f;  // farther from the banana than the knife starts
    level.Pointer().MoveTo(knife);
    level.Pointer().SetButton(true);
    level.game.Frame();
    for (int frame = 1; frame <= 20; ++frame) {
        level.Pointer().MoveTo(knife + (away - knife) * (frame / 20.0f));
        level.game.Frame();
    }
    // One finger lifts there and another lands on the banana before the next frame.
    level.Pointer().SetButton(false);
    level.Pointer().MoveTo(banana);
    level.Pointer().SetButton(true);
    level.game.Frame();
    level.SettleAndCheck();
    EXPECT_TRUE(level.stepIndices.empty()) << "the knife was let go short of the banana";
}

TEST(InputStorm, AWindowResizedEveryFrameDuringADragLeavesTheItemAtHomeOrOnItsTarget) {
    testsupport::TempFolder data;
    StormedLevel level(data);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> width(200, 3000), height(150, 2000);
    const DragToTarget* knife =
        level.game.World().ActiveScene().Find("Tier1/Knife")->GetComponent<DragToTarget>();
    ASSERT_NE(knife, nullptr);
    for (bool reachTarget : {false, true}) {
        SCOPED_TRACE(reachTarget ? "released over the banana" : "released short of it");
        level.Pointer().MoveTo(level.ScreenOf("Tier1/Knife"));
        level.Pointer().SetButton(true);
        level.game.Frame();
        for (int frame = 0; frame < 90; ++frame) {
            level.Screen().SetScreenSize({width(random), height(random)});
            level.game.Frame();
            // The pointer wanders about the knife's home as the screen shows it now.
            const glm::vec2 home = level.game.App().GetCamera().WorldToScreen(level.homes.at(knife));
            level.Pointer().MoveTo(home + glm::vec2(static_cast<float>(frame % 7) * 6.0f,
                                                    static_cast<float>(frame % 5) * -6.0f));
        }
        // The last move is aimed with the screen it lands on, then the finger lifts.
        if (reachTarget) level.Pointer().MoveTo(level.ScreenOf("Tier1/Banana"));
        level.game.Frame();
        level.Pointer().SetButton(false);
        level.game.Frame();
        level.SettleAndCheck();
    }
    EXPECT_EQ(level.stepIndices.size(), 1u);
}

}  // namespace
