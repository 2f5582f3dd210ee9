/*
 * Runs a timer from each enable and writes its progress into the sprite's alpha until the fade
 * ends.
 */
#include "game/FadeAnim.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void FadeAnim::OnEnable() {
    _elapsed = 0;
    _fading = true;
    SetAlpha(0);
}

void FadeAnim::OnUpdate() {
    if (!_fading) return;
    _elapsed += GetTime().DeltaTime();
    if (_elapsed < FadeSeconds) {
        // After 0.25 of the 1 second the alpha is 0.25; the fast mode skips this and keeps the 0
        // set in OnEnable.
        if (!_isFadeFastKD) SetAlpha(std::clamp(_elapsed / FadeSeconds, 0.0f, 1.0f));
        return;
    }
    _fading = false;
    SetAlpha(1);
    if (_isFadeFastKD && disableObj) Owner().SetActive(false);
}

void FadeAnim::SetAlpha(float alpha) {
    if (auto* sprite = _spriteRenderer.Get()) sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::FadeAnim, "FadeAnim")
