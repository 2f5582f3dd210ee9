// Scene-file names of the rate-us popup's types.
#include "engine/scene/ConfigAsset.h"
#include "game/ReviewRequest/RateUsPopupConfig.h"

ENGINE_REGISTER_CONFIG_ASSET(game::ReviewRequest::RateUsPopupConfig, "RateUsPopupConfig")
