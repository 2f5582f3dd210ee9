#pragma once
// Base of the reactions to a used action target; the level controller initialises them at the
// level's start and disposes of them when it is destroyed.
#include "engine/objects/Component.h"

namespace game::LevelActions::ActionReactions {

class ActionReaction : public engine::Component {
public:
    virtual void Init() {}
    virtual void Dispose() {}
};

}  // namespace game::LevelActions::ActionReactions
