/*
 * Registers the target component; its behaviour is inline in the header.
 */
#include "game/LevelActions/ActionReactions/ActionTarget.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionReactions::ActionTarget, "ActionTarget")
