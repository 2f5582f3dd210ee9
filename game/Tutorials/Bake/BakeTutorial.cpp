/*
 * Walks the bake tutorial through one subscription slot: OnCreate hides the object and waits for
 * the oven to start, StartTutorial shows it and waits for progress, and FinishTutorial saves the
 * completion and hides it.
 */
#include "game/Tutorials/Bake/BakeTutorial.h"

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace game::Tutorials {

void BakeTutorial::OnCreate() {
    Owner().SetActive(false);
    if (IsCompleted()) return;
    _ovenEvent = engine::ScopedSubscription(_oven->Started(), [this] { StartTutorial(); });
}

void BakeTutorial::StartTutorial() {
    Owner().SetActive(true);
    // Replaces the Started subscription in the slot, so a later start no longer reaches
    // StartTutorial.
    if (auto* oven = _oven.Get())
        _ovenEvent = engine::ScopedSubscription(oven->ProgressAdded(), [this] { FinishTutorial(); });
}

void BakeTutorial::FinishTutorial() {
    _ovenEvent.Reset();
    MarkCompleted();
    Owner().SetActive(false);
}

}  // namespace game::Tutorials

ENGINE_REGISTER_COMPONENT(game::Tutorials::BakeTutorial, "BakeTutorial")
