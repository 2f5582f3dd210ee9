// Scene-file names of the link button's and the free claim's types.
#include "engine/scene/ConfigAsset.h"
#include "game/Extras/LinkConfig.h"

ENGINE_REGISTER_CONFIG_ASSET(game::Extras::LinkConfig, "LinkConfig")
