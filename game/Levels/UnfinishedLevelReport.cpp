/*
 * Describes a level that has not ended and logs that description when a headless run stops.
 * WatchLevelEnds must run early, since it places the counter of ended levels in the project
 * container, where ReportUnfinishedLevel later looks it up. The text joins the controller's step
 * state with the tasks the scheduler is still waiting on.
 */
#include "game/Levels/UnfinishedLevelReport.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
#include "engine/platform/App.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/NewScripts/CookingGameController.h"
#include "game/NewScripts/StepItem.h"

namespace game::Levels {

namespace {

// "at step 2 of 9, which Tier1/Knife can take": where the player stands and what would move it on.
std::string StepText(const NewScripts::CookingGameController& controller) {
    std::string items;
    for (const auto& handle : controller._draggableItems) {
        const NewScripts::StepItem* item = handle.Get();
        // Lists just the items that could move the level on now: alive, not completed and accepted
        // by the controller as the current step.
        if (!item || item->IsCompleted() || !controller.IsCurrentStep(*item)) continue;
        items += (items.empty() ? "" : ", ") + item->Owner().Path();
    }
    // The counter is printed as it stands, counting from 0, so step 2 is the one after steps 0 and
    // 1.
    return "at step " + std::to_string(controller.CurrentStepIndex) + " of " +
           std::to_string(controller.lastStep) +
           (items.empty() ? ", which no listed item can take" : ", which " + items + " can take");
}

}  // namespace

std::optional<std::string> UnfinishedLevelReport(engine::World& world) {
    const NewScripts::CookingGameController* controller = NewScripts::CookingGameController::Instance();
    if (!controller || controller->LevelEnded()) return std::nullopt;
    return "Level '" + world.ActiveScene().Name() + "' did not reach its end, " + StepText(*controller) +
           "; " + engine::DescribeWaiting(engine::TaskScheduler::Of(world).Waiting());
}

namespace {

struct LevelEndsSeen {
    int count = 0;
};

}  // namespace

void WatchLevelEnds(engine::World& world) {
    // The container and the handler share this one counter, so the report reads what the handler
    // counted.
    auto seen = std::make_shared<LevelEndsSeen>();
    world.ProjectContainer().BindInstance(seen);
    // Counts as the scene goes, while its controller can still be asked. An ended level whose
    // scene is still loaded is not counted, but UnfinishedLevelReport returns none for it.
    world.SceneUnloading.Add([seen](engine::Scene&) {
        const NewScripts::CookingGameController* controller = NewScripts::CookingGameController::Instance();
        if (controller && controller->LevelEnded()) ++seen->count;
    });
}

void ReportUnfinishedLevel(engine::App& app) {
    if (!app.Options().headless) return;
    const auto* seen = app.GetWorld().ProjectContainer().TryResolve<LevelEndsSeen>();
    if (seen && seen->count > 0) return;
    auto report = UnfinishedLevelReport(app.GetWorld());
    if (!report) return;
    if (app.Options().inputScript.empty())
        engine::Log::Info("Level", *report);
    else
        engine::Log::Warning("Level", *report);
}

}  // namespace game::Levels
