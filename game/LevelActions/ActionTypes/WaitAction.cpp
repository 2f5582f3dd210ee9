#include "game/LevelActions/ActionTypes/WaitAction.h"

#include "engine/device/Haptics.h"
#include "engine/di/Container.h"
#include "engine/objects/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tasks/Tasks.h"
#include "game/Audio/IAudioService.h"

namespace game::LevelActions::ActionTypes {

void WaitAction::Construct(engine::Container& container) {
    _audioService = container.ResolveHandle<Audio::IAudioService>();
    if (container.HasBinding<engine::IHaptics>()) _haptics = container.ResolveShared<engine::IHaptics>();
}

engine::Task<> WaitAction::Execute() {
    // Cut off (this component destroyed, or the waiting step that awaits this run), the run's frame goes
    // and the loop with it.
    WorkingSound working;
    working.Start(_audioService, _workingSound);
    float elapsed = 0;
    while (elapsed < _duration) {
        elapsed += GetTime().DeltaTime();
        co_await engine::NextFrame(engine::DestroyToken(*this));
    }
    working.Stop();
    PlayActionEnd(_audioService.Get(), _endSound, _haptics.get(), _useEndVibration);
}

}  // namespace game::LevelActions::ActionTypes

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::WaitAction, "WaitAction")
