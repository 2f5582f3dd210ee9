#include "game/LevelActions/ActionTypes/DragMultipleToTarget.h"

#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/LevelActions/ActionTypes/DragToTarget.h"
#include "game/NewScripts/CookingGameController.h"

namespace game::LevelActions::ActionTypes {

void DragMultipleToTarget::Construct(engine::Container& container) {
    _controller = container.ResolveHandle<NewScripts::CookingGameController>();
}

void DragMultipleToTarget::CheckComplete() {
    size_t completed = 0;
    for (const auto& member : groupOfObjectsToDrag)
        if (member && member->IsCompleted()) ++completed;
    if (completed == groupOfObjectsToDrag.size()) _controller->OnStepCompleted();
}

}  // namespace game::LevelActions::ActionTypes

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::DragMultipleToTarget, "DragMultipleToTarget")
