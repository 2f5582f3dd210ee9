// Scene-file names of the utility components and values.
#include "engine/scene/ConfigAsset.h"
#include "game/Utilities/IntSo.h"

ENGINE_REGISTER_CONFIG_ASSET(game::Utilities::IntSo, "IntSo")
