#pragma once
// Plays a sequence of sprites on an interface image each time its object is switched on: every sprite
// for an equal share of the duration, ending on the last one.
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FieldKinds.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Image.h"

namespace game {

class FinishAnim : public engine::Component {
public:
    engine::Handle<engine::ui::Image> _image;
    std::vector<engine::AssetRef<engine::Sprite>> _sprites;
    float _duration = 2.0f;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_image", &FinishAnim::_image),
                          engine::Field("_sprites", &FinishAnim::_sprites),
                          engine::Field("_duration", &FinishAnim::_duration)};
    }

    void OnEnable() override;

private:
    engine::Task<> Play(engine::CancellationToken token);

    // The run of the last enable; a new enable starts the sequence over instead of running two.
    engine::CancellationTokenSource _run;
};

}  // namespace game
