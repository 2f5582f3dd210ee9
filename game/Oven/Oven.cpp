#include "game/Oven/Oven.h"

#include <algorithm>

#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/device/Haptics.h"
#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/Audio/IAudioService.h"
#include "game/NewScripts/CookingGameController.h"

namespace game::Oven {

void Oven::Construct(engine::Container& container) {
    StepItem::Construct(container);
    _audioService = container.ResolveHandle<Audio::IAudioService>();
    if (container.HasBinding<engine::IHaptics>()) _haptics = container.ResolveShared<engine::IHaptics>();
}

void Oven::OnEnable() {
    // A baked oven stays baked: switching it on again must not bake (and complete the step) once more.
    if (IsCompleted()) return;
    if (auto* arrow = _arrowRoot.Get()) _initialAngle = arrow->EulerAngles().z;
    _targetAngle = _initialAngle - 360.0f;
    Render();
    _working = true;
    _timerSound_.Start(_audioService, _timerSound);  // a loop left from an earlier phase is stopped first
    _started.Invoke();
}

void Oven::OnDisable() {
    // Switched off while working, the oven falls silent instead of ticking on behind the stage.
    _timerSound_.Stop();
}

void Oven::OnDestroy() {
    _timerSound_.Stop();
}

void Oven::OnUpdate() {
    if (!_working) return;
    _progress = std::clamp(_progress - _loseProgressPerSecond * GetTime().DeltaTime(), 0.0f, 1.0f);
    Render();
}

void Oven::AddProgress() {
    if (!_working) return;
    _progress = std::clamp(_progress + _addProgressPerSecond * GetTime().DeltaTime(), 0.0f, 1.0f);
    _progressAdded.Invoke();
    Render();
    if (_progress >= 1.0f) EndBaking();
}

void Oven::Render() {
    if (auto* fill = _fillMask.Get()) fill->SetFillAmount(_progress);
    if (auto* arrow = _arrowRoot.Get()) {
        float angle = _initialAngle + (_targetAngle - _initialAngle) * std::clamp(_progress, 0.0f, 1.0f);
        arrow->SetRotation(engine::RotationFromEuler({0.0f, 0.0f, angle}));
    }
}

void Oven::EndBaking() {
    _timerSound_.Stop();
    _working = false;
    LevelActions::PlayActionEnd(AudioService.Get(), _timerEndSound, _haptics.get(), true);
    // The oven finishes its step even as a group member.
    LevelActions::CompleteStep(*this, Controller(), LevelActions::Advance::Always);
}

}  // namespace game::Oven

ENGINE_REGISTER_COMPONENT(game::Oven::Oven, "Oven")
