#pragma once
// Sets an animator's playback speed once, when its object first comes on.
#include <tuple>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/scene/FieldKinds.h"

namespace game {

class ChangeAnimatorSpeedOnAwake : public engine::Component {
public:
    engine::Handle<engine::Animator> _animator;
    float _speed = 1.0f;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_animator", &ChangeAnimatorSpeedOnAwake::_animator),
                          engine::Field("_speed", &ChangeAnimatorSpeedOnAwake::_speed)};
    }

    void OnCreate() override;
};

}  // namespace game
