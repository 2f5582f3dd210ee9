/*
 * Ties a reaction to its target's Used event; without a target, Init drops any earlier
 * subscription and nothing runs.
 */
#include "game/LevelActions/ActionReactions/ActionReaction.h"

namespace game::LevelActions::ActionReactions {

void ActionReaction::Init() {
    auto* target = _actionTarget.Get();
    if (!target) {
        _subscription.Reset();
        return;
    }
    _subscription = engine::ScopedSubscription(target->Used, [this] { OnActionTargetUsed(); });
}

}  // namespace game::LevelActions::ActionReactions
