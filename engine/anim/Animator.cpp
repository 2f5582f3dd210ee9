/*
 * Runs a state machine over a shared controller: the controller holds states, transitions and
 * parameter defaults, while the animator holds the current state, its clock and its own parameter
 * values. Enabling enters the default state, and each update moves the clock, then either follows
 * one transition or poses the current state. Parameter values are stored by index, so they are
 * rebuilt whenever they belong to a different controller than the present one.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void Animator::SetController(std::shared_ptr<AnimatorController> value) {
    controller = std::move(value);
    // The old index means nothing in the new controller, so it is dropped first. An inactive
    // animator stays without a state until OnEnable enters one.
    _state = AnimatorController::npos;
    ResetParameters();
    if (IsActiveAndEnabled() && controller) Enter(controller->DefaultState());
}

void Animator::SetSpeed(float value) {
    // Written this way round, the comparison also turns NaN into 0.
    speed = value > 0.0f ? value : 0.0f;
}

void Animator::ResetParameters() {
    _values.clear();
    // Remembers whose parameters the values match. The controller field is public and can change
    // without SetController, so users of the values compare the two pointers first.
    _valuesFor = controller;
    if (!controller) return;
    for (const auto& p : controller->Parameters())
        _values.push_back(p.defaultValue);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (_valuesFor != controller) ResetParameters();
    size_t i = controller ? controller->FindParameter(name) : AnimatorController::npos;
    if (i == AnimatorController::npos) {
        Log::Warning("Animator", "no parameter '" + std::string(name) + "' on '" + Owner().Path() + "'");
        return;
    }
    _values[i] = value;
}

bool Animator::GetBool(std::string_view name) const {
    size_t i = controller ? controller->FindParameter(name) : AnimatorController::npos;
    if (i == AnimatorController::npos) {
        Log::Warning("Animator", "no parameter '" + std::string(name) + "' on '" + Owner().Path() + "'");
        return false;
    }
    // A const method cannot rebuild stale values, so it answers with the default they would be
    // reset to.
    if (_valuesFor != controller) return controller->Parameters()[i].defaultValue;
    return _values[i];
}

size_t Animator::StateNow() const {
    if (!controller) return AnimatorController::npos;
    // Before a state is entered, queries answer for the default state, the one enabling will
    // enter.
    return _state != AnimatorController::npos ? _state : controller->DefaultState();
}

float Animator::EffectiveSpeed() const {
    size_t s = StateNow();
    return s == AnimatorController::npos ? 0.0f : std::max(0.0f, speed) * controller->States()[s].speed;
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    size_t s = StateNow();
    return s == AnimatorController::npos ? none : controller->States()[s].name;
}

float Animator::CurrentStateLength() const {
    size_t s = StateNow();
    if (s == AnimatorController::npos) return 0.0f;
    float clip = controller->States()[s].clipLength;
    // Checked before the speed, so an empty clip has length 0 even when playback stands still.
    // Otherwise a 2 s clip at speed 0.5 lasts 4 s.
    if (clip == 0.0f) return 0.0f;
    float v = EffectiveSpeed();
    return v > 0.0f ? clip / v : std::numeric_limits<float>::infinity();
}

float Animator::CurrentStateNormalizedTime() const {
    size_t s = StateNow();
    if (s == AnimatorController::npos || _state == AnimatorController::npos) return 0.0f;
    float clip = controller->States()[s].clipLength;
    // An empty clip counts as one finished pass, so exit times up to 1 are met at once.
    return clip > 0.0f ? _time / clip : 1.0f;
}

void Animator::Enter(size_t state) {
    _state = state;
    _time = 0.0f;
    ApplyPose();
}

void Animator::ApplyPose() {
    const auto& state = controller->States()[_state];
    float t = _time;
    // With a 2 s clip and 5 s on the clock, a looping state is posed at 1 s and any other at its
    // end, 2 s.
    if (state.clipLength > 0.0f)
        t = state.loop ? std::fmod(_time, state.clipLength) : std::min(_time, state.clipLength);
    controller->ApplyPose(_state, t, Owner(), [&](const std::string& path) {
        // The insert succeeds only the first time a path is seen, so a missing child is reported
        // once and not every frame.
        if (_warned.insert(path).second)
            Log::Warning("Animator", "'" + Owner().Path() + "' has no child '" + path + "' to animate");
    });
}

void Animator::OnEnable() {
    if (_valuesFor != controller) ResetParameters();
    if (controller) Enter(controller->DefaultState());
}

void Animator::OnDisable() {
    // Without a state, Advance does nothing until the next enable.
    _state = AnimatorController::npos;
    _time = 0.0f;
    ResetParameters();
}

void Animator::OnUpdate() {
    Advance(GetTime().DeltaTime());
}

void Animator::Advance(float deltaTime) {
    if (!controller || _state == AnimatorController::npos) return;
    if (_valuesFor != controller) ResetParameters();
    _time += deltaTime * EffectiveSpeed();
    const auto& state = controller->States()[_state];
    float normalized = CurrentStateNormalizedTime();
    // Order matters: the first transition that passes wins, and one without conditions passes as
    // soon as its exit time allows. At most one is taken per call, and Enter restarts the clock at
    // 0, so time beyond the exit point is not carried over. Enter also sets the new pose, hence
    // the early return.
    for (const auto& tr : state.transitions) {
        if (tr.hasExitTime && normalized < tr.exitTime) continue;
        bool all = true;
        for (const auto& c : tr.conditions)
            all = all && _values[c.parameter] == c.value;
        if (!all) continue;
        Enter(tr.to);
        return;
    }
    ApplyPose();
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Animator, "Animator")
