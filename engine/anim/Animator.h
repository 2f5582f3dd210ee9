#pragma once
// Plays an AnimatorController on its object. When the animator becomes active it enters the default
// state at time 0 and sets that pose at once; the state's length is known from then (and, before the
// animator's own enable runs, reads as the default state's). Each update advances the state by the
// scaled frame time times the playback speed (the animator's speed times the state's), then takes the
// first transition whose conditions hold. A state lasts its clip's length divided by that speed
// (infinite at speed 0). When the animator stops (disabled or its object deactivated) its parameters go
// back to their defaults and the next activation starts again from the default state.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/scene/AssetRef.h"

namespace engine {

class Animator : public Component {
public:
    AssetRef<AnimatorController> controller;  // "animations/Smoke.animator.json"
    float speed = 1.0f;

    static constexpr auto Fields() {
        return std::tuple{Field("controller", &Animator::controller), Field("speed", &Animator::speed)};
    }

    void SetController(std::shared_ptr<AnimatorController> value);

    float Speed() const { return speed; }
    void SetSpeed(float value);  // negative speeds count as 0

    // Unknown parameter names are logged as warnings; GetBool then answers false.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Empty without a controller.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Seconds one pass of the current state takes at the current speed.
    float CurrentStateLength() const;
    // Passes of the current state's clip so far (1.5: one and a half; a clip that does not loop holds
    // its last pose from 1 on).
    float CurrentStateNormalizedTime() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // Advances by this much scaled time (OnUpdate passes the frame's delta).
    void Advance(float deltaTime);

private:
    void Enter(size_t state);
    void ApplyPose();
    void ResetParameters();
    size_t StateNow() const;
    float EffectiveSpeed() const;

    size_t _state = AnimatorController::npos;  // npos until entered
    float _time = 0;                           // seconds into the clip, unwrapped
    std::vector<bool> _values;                 // parameter values, by index
    std::shared_ptr<AnimatorController> _valuesFor;
    std::set<std::string> _warned;
};

}  // namespace engine
