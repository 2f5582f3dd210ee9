// Scene-file names of the level interface's components.
#include "engine/scene/ComponentRegistry.h"
#include "game/Recipes/RecipesView.h"
#include "game/Settings/MenuController.h"
#include "game/Tutorials/View/TutorialsView.h"
#include "game/UI/CongratulationPanel.h"
#include "game/UI/DarkOverlayPanel.h"
#include "game/UI/GameUi.h"

// Scene files refer to a component by the string, not the class name, so changing a string means
// changing the scenes that use it too.
ENGINE_REGISTER_COMPONENT(game::UI::GameUi, "GameUi")
ENGINE_REGISTER_COMPONENT(game::UI::DarkOverlayPanel, "DarkOverlayPanel")
ENGINE_REGISTER_COMPONENT(game::UI::CongratulationPanel, "CongratulationPanel")
ENGINE_REGISTER_COMPONENT(game::Recipes::RecipesView, "RecipesView")
