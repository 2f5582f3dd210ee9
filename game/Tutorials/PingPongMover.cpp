/*
 * Puts the object on _pointA, then starts an endless move towards _pointB; if either point is
 * missing, the object stays where it is.
 */
#include "game/Tutorials/PingPongMover.h"

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"

namespace game::Tutorials {

void PingPongMover::OnCreate() {
    if (!_pointA || !_pointB) return;
    Owner().SetPosition(_pointA->Position());
    engine::MoveTo(Owner(), _pointB->Position(), _duration).SetEase(_ease).SetLoops(-1, _loopType);
}

}  // namespace game::Tutorials

ENGINE_REGISTER_COMPONENT(game::Tutorials::PingPongMover, "PingPongMover")
