#pragma once
// Swings its object between two points without end (a hand showing the way of a stroke).
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"

namespace game::Tutorials {

class PingPongMover : public engine::Component {
public:
    engine::Handle<engine::Object> _pointA;
    engine::Handle<engine::Object> _pointB;
    float _duration = 1.0f;
    engine::Ease _ease = engine::Ease::Linear;
    engine::LoopType _loopType = engine::LoopType::Yoyo;

    static constexpr auto Fields() {
        using P = PingPongMover;
        return std::tuple{engine::Field("_pointA", &P::_pointA), engine::Field("_pointB", &P::_pointB),
                          engine::Field("_duration", &P::_duration), engine::Field("_ease", &P::_ease),
                          engine::Field("_loopType", &P::_loopType)};
    }

    void OnCreate() override;
};

}  // namespace game::Tutorials
