#include "game/LevelActions/ActionMechanics.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tweens/TransformTweens.h"
#include "game/Audio/IAudioService.h"
#include "game/NewScripts/CookingGameController.h"
#include "game/NewScripts/StepItem.h"

namespace game::LevelActions {

glm::vec3 PointerPoint(const engine::Camera* camera, glm::vec2 screenPosition) {
    glm::vec3 p = camera ? camera->ScreenToWorld(screenPosition) : glm::vec3(screenPosition, 0.0f);
    p.z = 0;
    return p;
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
    for (size_t i = 0; i < children.size(); ++i)
        if (auto* child = children[i].Get()) child->SetSortingOrder(firstOrder + static_cast<int>(i));
}

}  // namespace

void RaiseWithOffsets(const engine::Object& item, engine::SpriteRenderer& main) {
    ShiftOthers(item, main, HeldSortingOrder);
    main.SetSortingOrder(HeldSortingOrder);
}

void RestoreWithOffsets(const engine::Object& item, engine::SpriteRenderer& main, int defaultSortingOrder) {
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

float SqrDistanceXY(glm::vec3 a, glm::vec3 b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

bool WithinSnap(float sqrDistance, float snapDistance) {
    return sqrDistance <= snapDistance * snapDistance;
}

void TipPulse::Start(engine::Object& tipTarget, glm::vec3 startScale) {
    if (_tween.IsActive()) return;
    _tween = engine::ScaleTo(tipTarget, startScale * TipPulseScale, TipPulseLegSeconds)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

void TipPulse::Stop(engine::Object* tipTarget, glm::vec3 startScale) {
    if (_tween.IsActive()) _tween.Kill();
    _tween = {};
    if (tipTarget) tipTarget->SetLocalScale(startScale);
}

void PlayClip(const engine::Handle<Audio::IAudioService>& audio,
              const engine::AssetRef<engine::AudioClip>& clip) {
    if (Audio::IAudioService* service = audio.Get()) service->TryPlayEffect(clip.Shared());
}

void CompleteStep(NewScripts::StepItem& item, NewScripts::CookingGameController& controller,
                  Advance advance) {
    item.MarkAsCompleted();
    if (advance == Advance::Always || !item.InGroup()) controller.OnStepCompleted();
}

}  // namespace game::LevelActions
