#include "game/LevelActions/ActionTypes/WaitTimerAction.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/device/Haptics.h"
#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tasks/Tasks.h"
#include "game/Audio/IAudioService.h"

namespace game::LevelActions::ActionTypes {

glm::vec3 SlerpAngles(glm::vec3 from, glm::vec3 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float fromLength = glm::length(from);
    float toLength = glm::length(to);
    constexpr float tiny = 1e-6f;
    // A zero vector has no direction to divide out. Rest (0, 0, 0) with target (0, 0, 90) takes
    // this path and stands at (0, 0, 45) at half time.
    if (fromLength < tiny || toLength < tiny) return from + (to - from) * t;
    glm::vec3 a = from / fromLength;
    glm::vec3 b = to / toLength;
    float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    float angle = std::acos(cosine);
    float length = fromLength + (toLength - fromLength) * t;
    if (angle < tiny) return a * length;
    float sine = std::sin(angle);
    // Opposite directions give an angle near pi and a sine near zero, which cannot be divided by
    // below.
    if (sine < tiny) return from + (to - from) * t;
    // The weights keep the direction at unit length. From (0, 0, 90) to (0, 90, 0) at t = 0.5 both
    // are about 0.707, which gives about (0, 63.6, 63.6).
    glm::vec3 direction = (std::sin((1 - t) * angle) * a + std::sin(t * angle) * b) / sine;
    return direction * length;
}

void WaitTimerAction::Construct(engine::Container& container) {
    _audioService = container.ResolveHandle<Audio::IAudioService>();
    if (container.HasBinding<engine::IHaptics>()) _haptics = container.ResolveShared<engine::IHaptics>();
}

void WaitTimerAction::OnCreate() {
    TakeRestingAngles();
}

// A waiting step 0 starts during the controller's creation, which may come before this component's:
// the first run then takes the resting angles itself, instead of turning from and back to zero.
void WaitTimerAction::TakeRestingAngles() {
    // Only the first call reads the dial: a run started before the turn back would otherwise take
    // the turned angles as its rest.
    if (_restingAnglesTaken) return;
    _restingAnglesTaken = true;
    if (auto* dial = _transformToRotate.Get()) _defaultLocalRotation = dial->LocalEulerAngles();
}

engine::Task<> WaitTimerAction::Execute() {
    TakeRestingAngles();
    _working = true;
    // In the run's frame: a run cut off ends its loop (see WaitAction).
    WorkingSound workingLoop;
    workingLoop.Start(_audioService, _workingSound);
    float elapsed = 0;
    while (elapsed < _duration) {
        elapsed += GetTime().DeltaTime();
        if (auto* dial = _transformToRotate.Get())
            dial->SetLocalEulerAngles(
                SlerpAngles(_defaultLocalRotation, _targetLocalRotation, elapsed / _duration));
        co_await engine::NextFrame(engine::DestroyToken(*this));
    }
    workingLoop.Stop();
    // The timer's ring always buzzes.
    PlayActionEnd(_audioService.Get(), _endSound, _haptics.get(), true);
    _working = false;
    engine::StartTask(*this, TurnBackLater(), "WaitTimerAction.TurnBack");
}

engine::Task<> WaitTimerAction::TurnBackLater() {
    co_await engine::DelayScaled(_resetRotationDelay);
    // Started again meanwhile: the new run owns the dial.
    if (_working) co_return;
    if (auto* dial = _transformToRotate.Get()) dial->SetLocalEulerAngles(_defaultLocalRotation);
}

}  // namespace game::LevelActions::ActionTypes

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::WaitTimerAction, "WaitTimerAction")
