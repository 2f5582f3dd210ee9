/*
 * Lengthens the listed timers by _durationToAdd at the showing, so an already completed tutorial
 * leaves them unchanged.
 */
#include "game/Tutorials/Timer/TimerTutorial.h"

#include "engine/scene/ComponentRegistry.h"

namespace game::Tutorials {

void TimerTutorial::OnShown() {
    for (const auto& action : _timerActions)
        if (auto* timer = action.Get()) timer->AddDuration(_durationToAdd);
}

}  // namespace game::Tutorials

ENGINE_REGISTER_COMPONENT(game::Tutorials::TimerTutorial, "TimerTutorial")
