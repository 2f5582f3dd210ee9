/*
 * Writes the configured speed to the animator in OnCreate, or does nothing when the handle is
 * empty.
 */
#include "game/ChangeAnimatorSpeedOnAwake.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void ChangeAnimatorSpeedOnAwake::OnCreate() {
    if (auto* animator = _animator.Get()) animator->SetSpeed(_speed);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::ChangeAnimatorSpeedOnAwake, "ChangeAnimatorSpeedOnAwake")
