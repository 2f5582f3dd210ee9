#include "game/SmokeAnimController.h"

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void SmokeAnimController::SetSmoke(bool value) {
    _smoking = value;
    Owner().SetActive(value);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::SmokeAnimController, "SmokeAnimController")
