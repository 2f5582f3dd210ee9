// Scene-file names of the guided-step tutorials whose code is all in their headers.
#include "engine/scene/ComponentRegistry.h"
#include "game/Tutorials/Click/ClickTutorial.h"
#include "game/Tutorials/DragToReveal/DragToRevealTutorial.h"
#include "game/Tutorials/RollOver/DistanceRollOverFlourTutorial.h"
#include "game/Tutorials/Spatula/SpatulaTutorial.h"
#include "game/Tutorials/SpoonTutorial/SpoonTutorial.h"
#include "game/Tutorials/Stretch/StretchTutorial.h"
#include "game/Tutorials/Swipe/SwipeTutorial.h"

// Each line ties a class to the string that stands for it in scene data, so renaming a class must
// leave its string alone or scenes using the old name no longer match. DrawTutorial and
// TimerTutorial register in their own .cpp files, next to their out-of-line methods, and must not
// be repeated here.
ENGINE_REGISTER_COMPONENT(game::Tutorials::ClickTutorial, "ClickTutorial")
ENGINE_REGISTER_COMPONENT(game::Tutorials::DragToRevealTutorial, "DragToRevealTutorial")
ENGINE_REGISTER_COMPONENT(game::Tutorials::DistanceRollOverFlourTutorial, "DistanceRollOverFlourTutorial")
ENGINE_REGISTER_COMPONENT(game::Tutorials::SpatulaTutorial, "SpatulaTutorial")
ENGINE_REGISTER_COMPONENT(game::Tutorials::SpoonTutorial, "SpoonTutorial")
ENGINE_REGISTER_COMPONENT(game::Tutorials::StretchTutorial, "StretchTutorial")
ENGINE_REGISTER_COMPONENT(game::Tutorials::SwipeTutorial, "SwipeTutorial")
