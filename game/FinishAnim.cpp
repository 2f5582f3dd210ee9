/*
 * Steps an image through a list of sprites in a cancellable task, which OnEnable restarts from the
 * first sprite.
 */
#include "game/FinishAnim.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void FinishAnim::OnEnable() {
    _run.Cancel();
    _run = engine::CancellationTokenSource::TiedTo(static_cast<const engine::Component&>(*this));
    engine::StartTask(*this, Play(_run.Token()), "FinishAnim");
}

engine::Task<> FinishAnim::Play(engine::CancellationToken token) {
    // An empty list ends here, before its size is used as a divisor; four sprites over 2 seconds
    // get 0.5 each.
    if (_sprites.empty()) co_return;
    const float interval = _duration / static_cast<float>(_sprites.size());
    for (size_t i = 0; i < _sprites.size(); ++i) {
        if (auto* image = _image.Get()) image->SetSprite(_sprites[i].Shared());
        auto wait = engine::DelayScaled(interval, token);
        co_await wait;
    }
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::FinishAnim, "FinishAnim")
