// Scene-file names of the link button's types.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ConfigAsset.h"
#include "game/Extras/LinkConfig.h"
#include "game/Extras/UrlButton.h"

ENGINE_REGISTER_CONFIG_ASSET(game::Extras::LinkConfig, "LinkConfig")
ENGINE_REGISTER_COMPONENT(game::Extras::UrlButton, "UrlButton")
