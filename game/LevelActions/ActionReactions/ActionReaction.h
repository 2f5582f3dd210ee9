#pragma once
// Base of the reactions to a used action target. The level controller initialises the reactions of its
// list at the level's start, in list order, so the reactions of one target run in that order; a
// reaction missing from the list never reacts. Every use runs them again: there is no once-only latch.
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/ActionReactions/ActionTarget.h"

namespace game::LevelActions::ActionReactions {

class ActionReaction : public engine::Component {
public:
    engine::Handle<ActionTarget> _actionTarget;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_actionTarget", &ActionReaction::_actionTarget)};
    }

    void Init();
    void Dispose() { _subscription.Reset(); }

protected:
    virtual void OnActionTargetUsed() = 0;

private:
    // Also ends with the reaction, should it go before the controller.
    engine::ScopedSubscription _subscription;
};

}  // namespace game::LevelActions::ActionReactions
