/*
 * Applies one placement: activation first, then the parent, then the local pose.
 */
#include "game/Final/FinalArrangement.h"

#include "engine/objects/Object.h"

namespace game::Final {

void FinalArrangement::Execute() const {
    engine::Object* target = _target.Get();
    if (!target) return;
    target->SetActive(true);
    target->SetParent(_newParent.Get(), true);
    // Set after the reparenting, so these values count from the new parent.
    target->SetLocalPosition(_localPosition);
    target->SetLocalEulerAngles(_localRotation);
    target->SetLocalScale(_localScale);
}

}  // namespace game::Final
