// Scene-file names of the developer tools a level scene may carry.
#include "engine/scene/ComponentRegistry.h"
#include "game/Dev/CheatPanel.h"
#include "game/Dev/EditorPreviews.h"

ENGINE_REGISTER_COMPONENT(game::Dev::CheatPanel, "CheatPanel")
ENGINE_REGISTER_COMPONENT(game::Dev::ItemsOrderPreview, "ItemsOrderPreview")
ENGINE_REGISTER_COMPONENT(game::Dev::DependenciesItemsOrderPreview, "DependenciesItemsOrderPreview")
