#include "game/Tutorials/View/TutorialsView.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(game::Tutorials::View::TutorialsView, "TutorialsView")
