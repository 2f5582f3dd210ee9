/*
 * Carries out the lifting, snapping, hinting, sound and completion steps that action types call
 * during a drag or tap. A caller saves the item's home and resting order first, raises the sprites
 * on press, then calls the restoring function that matches the raising one on release. Snap tests
 * compare squared distances, so no root is taken. The tween, the play ids and the saved home live
 * in small classes held by the caller; the free functions keep no state between calls.
 */
#include "game/LevelActions/ActionMechanics.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tweens/TransformTweens.h"
#include "game/Audio/IAudioService.h"
#include "game/NewScripts/CookingGameController.h"
#include "game/NewScripts/StepItem.h"
#include "game/PositionAdjuster.h"

namespace game::LevelActions {

glm::vec3 PointerPoint(const engine::Camera* camera, glm::vec2 screenPosition) {
    // Without a camera the screen coordinates pass through unchanged as world x and y.
    glm::vec3 p = camera ? camera->ScreenToWorld(screenPosition) : glm::vec3(screenPosition, 0.0f);
    p.z = 0;
    return p;
}

// Call this while the item rests at home, since ReturnHome falls back on the position read here.
// An item without an adjuster gets an empty handle, which also clears one left by an earlier call.
void HomePosition::Take(engine::Object& item) {
    _position = item.Position();
    auto* adjuster = item.GetComponent<PositionAdjuster>();
    _adjuster = adjuster ? engine::HandleOf(*adjuster) : engine::Handle<PositionAdjuster>();
}

void HomePosition::ReturnHome(engine::Object& item) const {
    // The adjuster's placement is applied as a local position, the taken one as a world position,
    // hence the two setters.
    if (auto* adjuster = _adjuster.Get())
        item.SetLocalPosition(adjuster->Placement());
    else
        item.SetPosition(_position);
}

namespace {

// Every renderer but the main one moves by the same amount as the main one, so the stack keeps its
// inner order whatever the main sprite's order was.
void ShiftOthers(const engine::Object& item, const engine::SpriteRenderer& main, int newMainOrder) {
    int shift = newMainOrder - main.GetSortingOrder();
    for (engine::SpriteRenderer* renderer : item.GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (renderer != &main) renderer->SetSortingOrder(renderer->GetSortingOrder() + shift);
}

void SetListed(const std::vector<engine::Handle<engine::SpriteRenderer>>& children, int firstOrder) {
    // An empty entry still uses up its index: with a first order of 1000 and the second of three
    // entries gone, the others get 1000 and 1002.
    for (size_t i = 0; i < children.size(); ++i)
        if (auto* child = children[i].Get()) child->SetSortingOrder(firstOrder + static_cast<int>(i));
}

}  // namespace

void RaiseWithOffsets(const engine::Object& item, engine::SpriteRenderer& main) {
    // The others go first because the shift is measured from the main sprite's current order. With
    // the main sprite at 5 and a child at 7 the shift is 994 and the child lands on 1001; setting
    // the main sprite first would make the shift 0.
    ShiftOthers(item, main, HeldSortingOrder);
    main.SetSortingOrder(HeldSortingOrder);
}

void RestoreWithOffsets(const engine::Object& item, engine::SpriteRenderer& main, int defaultSortingOrder) {
    // The same sum backwards: from 999 to a resting 5 the shift is -994, so the child at 1001
    // returns to 7.
    ShiftOthers(item, main, defaultSortingOrder);
    main.SetSortingOrder(defaultSortingOrder);
}

void RaiseByList(engine::SpriteRenderer& main,
                 const std::vector<engine::Handle<engine::SpriteRenderer>>& children) {
    main.SetSortingOrder(HeldSortingOrder);
    SetListed(children, HeldSortingOrder + 1);
}

void RestoreByList(engine::SpriteRenderer& main,
                   const std::vector<engine::Handle<engine::SpriteRenderer>>& children,
                   int defaultSortingOrder) {
    main.SetSortingOrder(defaultSortingOrder);
    SetListed(children, defaultSortingOrder + 1);
}

void PickUpByList(NewScripts::StepItem& item,
                  const std::vector<engine::Handle<engine::SpriteRenderer>>& children,
                  Audio::IAudioService* audio, const engine::AssetRef<engine::AudioClip>& clipDown) {
    if (auto* main = item.spriteRenderer.Get()) RaiseByList(*main, children);
    item.InvokeDragStarted();
    PlayClip(audio, clipDown);
}

void PutDownByList(NewScripts::StepItem& item, const HomePosition& home,
                   const std::vector<engine::Handle<engine::SpriteRenderer>>& children,
                   int defaultSortingOrder) {
    home.ReturnHome(item.Owner());
    if (auto* main = item.spriteRenderer.Get()) RestoreByList(*main, children, defaultSortingOrder);
    // Raised last, so listeners find the item already home and at its resting orders.
    item.InvokeDragEnded();
}

void RaiseInHierarchyOrder(const engine::Object& item, engine::SpriteRenderer& main) {
    int i = 0;
    for (engine::SpriteRenderer* renderer : item.GetComponentsInChildren<engine::SpriteRenderer>())
        renderer->SetSortingOrder(HeldSortingOrder + i++);
    // The loop numbers the main sprite along with the rest, so it is set again here; as the second
    // of three it would otherwise stay at 1000.
    main.SetSortingOrder(HeldSortingOrder);
}

void RestoreInHierarchyOrder(const engine::Object& item, engine::SpriteRenderer& main,
                             int defaultSortingOrder) {
    int i = 0;
    for (engine::SpriteRenderer* renderer : item.GetComponentsInChildren<engine::SpriteRenderer>())
        renderer->SetSortingOrder(defaultSortingOrder + i++);
    main.SetSortingOrder(defaultSortingOrder);
}

void SwapObjects(const std::vector<engine::Handle<engine::Object>>& appear,
                 const std::vector<engine::Handle<engine::Object>>& vanish) {
    for (const auto& object : appear)
        if (auto* o = object.Get()) o->SetActive(true);
    // An object on both lists ends up switched off, because this loop runs last.
    for (const auto& object : vanish)
        if (auto* o = object.Get()) o->SetActive(false);
}

float AnimationLength(const engine::Object* object) {
    const auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    return animator ? animator->CurrentStateLength() : 0.0f;
}

float SqrDistanceXY(glm::vec3 a, glm::vec3 b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

bool WithinSnap(float sqrDistance, float snapDistance) {
    // A radius of 2.45 allows squared distances up to about 6.0025.
    return sqrDistance <= snapDistance * snapDistance;
}

void TipPulse::Start(engine::Object& tipTarget, glm::vec3 startScale) {
    // A repeated call leaves the running pulse alone, so two tweens never pull at the same scale.
    // The peak comes from the resting scale passed in, not the current one: 2 grows to 2.44.
    if (_tween.IsActive()) return;
    _tween = engine::ScaleTo(tipTarget, startScale * TipPulseScale, TipPulseLegSeconds)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

void TipPulse::Stop(engine::Object* tipTarget, glm::vec3 startScale) {
    // Killed before the scale is written below, or the tween would go on changing it.
    if (_tween.IsActive()) _tween.Kill();
    _tween = {};
    if (tipTarget) tipTarget->SetLocalScale(startScale);
}

void PlayClip(Audio::IAudioService* audio, const engine::AssetRef<engine::AudioClip>& clip) {
    if (audio) audio->TryPlayEffect(clip.Shared());
}

void WorkingSound::Start(engine::Handle<Audio::IAudioService> audio,
                         const engine::AssetRef<engine::AudioClip>& clip) {
    // Ends the earlier loop while _audio still refers to the service that was asked to play it.
    Stop();
    _audio = std::move(audio);
    if (auto* service = _audio.Get()) service->TryPlayEffect(clip.Shared(), _playId, true);
}

void WorkingSound::Stop() {
    if (_playId == -1) return;
    if (auto* service = _audio.Get()) service->TryStopEffect(_playId);
    // Cleared even when the service is gone, so IsPlaying turns false and a second Stop returns
    // early.
    _playId = -1;
}

void RecentSounds::Add(int playId) {
    // With nine ids held, the oldest leaves before the new one enters, so one removal per call is
    // enough to keep the count at nine.
    if (_playIds.size() >= static_cast<size_t>(SoundsCapacity - 1)) _playIds.pop_front();
    _playIds.push_back(playId);
}

void RecentSounds::StopAll(Audio::IAudioService* audio) {
    while (!_playIds.empty()) {
        int playId = _playIds.front();
        _playIds.pop_front();
        // Without a service the ids are still forgotten.
        if (audio) audio->TryStopEffect(playId);
    }
}

void PlayActionEnd(Audio::IAudioService* audio, const engine::AssetRef<engine::AudioClip>& endSound,
                   engine::IHaptics* haptics, bool vibrate) {
    PlayClip(audio, endSound);
    if (vibrate && haptics) haptics->Play(engine::HapticPreset::HeavyImpact);
}

void CompleteStep(NewScripts::StepItem& item, NewScripts::CookingGameController& controller,
                  Advance advance) {
    item.MarkAsCompleted();
    // Under UnlessInGroup a grouped item is marked completed, but the controller is not called
    // from here.
    if (advance == Advance::Always || !item.InGroup()) controller.OnStepCompleted();
}

}  // namespace game::LevelActions
