#include "game/LevelActions/DraggableReactions/TimedHelpers.h"

#include "engine/core/Time.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tasks/Tasks.h"

namespace game::LevelActions::DraggableReactions {

void AutoDestroyAfterTime::OnCreate() {
    engine::StartTask(*this, DestroyLater(), "AutoDestroyAfterTime");
}

engine::Task<> AutoDestroyAfterTime::DestroyLater() {
    co_await engine::DelayScaled(_lifeTime);
    Owner().Destroy();
}

void AutoDisable::OnEnable() {
    _disableTimer = _timeBeforeDisable;
    if (!_running) engine::StartTask(*this, CountDown(), "AutoDisable");
}

// The first subtraction falls in the frame of the enabling. Switching the object off from outside
// does not stop the count: it runs out and switches off an object that is already off.
engine::Task<> AutoDisable::CountDown() {
    _running = true;
    while (_disableTimer > 0) {
        _disableTimer -= GetTime().DeltaTime();
        co_await engine::NextFrame();
    }
    Owner().SetActive(false);
    _running = false;
}

}  // namespace game::LevelActions::DraggableReactions

ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::AutoDestroyAfterTime,
                          "AutoDestroyAfterTime")
ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::AutoDisable, "AutoDisable")
