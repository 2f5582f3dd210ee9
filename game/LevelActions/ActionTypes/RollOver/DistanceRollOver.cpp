/*
 * Registers DistanceRollOver as a component under its name; its logic is inline.
 */
#include "game/LevelActions/ActionTypes/RollOver/DistanceRollOver.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::RollOver::DistanceRollOver, "DistanceRollOver")
