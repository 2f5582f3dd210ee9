#pragma once
// Fades a sprite in each time its object is switched on: from transparent to opaque over one second,
// or, in the fast mode, transparent for one second and then opaque at once (optionally switching its
// own object off right after). The sprite's colour is kept; only its alpha changes.
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldKinds.h"

namespace game {

class FadeAnim : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    bool _isFadeFastKD = false;
    bool disableObj = false;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_spriteRenderer", &FadeAnim::_spriteRenderer),
                          engine::Field("_isFadeFastKD", &FadeAnim::_isFadeFastKD),
                          engine::Field("disableObj", &FadeAnim::disableObj)};
    }

    static constexpr float FadeSeconds = 1.0f;

    void OnEnable() override;
    void OnUpdate() override;

private:
    void SetAlpha(float alpha);

    // Scaled seconds since the last enable; the fade is over once it reaches FadeSeconds.
    float _elapsed = 0;
    bool _fading = false;
};

}  // namespace game
