// Scene-file names of the utility components and values.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ConfigAsset.h"
#include "game/Utilities/AutoRotate.h"
#include "game/Utilities/DontDestroy.h"
#include "game/Utilities/IntSo.h"
#include "game/Utilities/LookAtCamera.h"

// Registers IntSo as a config asset and the other three types as components, each under the string
// beside it, so content using a name depends on its spelling.
ENGINE_REGISTER_CONFIG_ASSET(game::Utilities::IntSo, "IntSo")
ENGINE_REGISTER_COMPONENT(game::Utilities::AutoRotate, "AutoRotate")
ENGINE_REGISTER_COMPONENT(game::Utilities::DontDestroy, "DontDestroy")
ENGINE_REGISTER_COMPONENT(game::Utilities::LookAtCamera, "LookAtCamera")
