// Scene-file names of the step model's components.
#include "engine/scene/ComponentRegistry.h"
#include "game/Final/LevelFinal.h"
#include "game/Global/PartOfDailyRewardsAndHint.h"
#include "game/LevelActions/ActionReactions/ActionReaction.h"
#include "game/LevelActions/ActionTypes/DraggableGroup.h"
#include "game/LevelActions/ActionTypes/DraggableItem.h"
#include "game/LevelProgress/LevelProgressTracker.h"
#include "game/Levels/LevelConfig.h"
#include "game/Levels/LevelInstaller.h"
#include "game/Levels/LevelsData.h"
#include "game/NewScripts/CookingGameController.h"
#include "game/NewScripts/MultipleManager.h"
#include "game/NewScripts/StepItem.h"
#include "game/NewScripts/Tier.h"
#include "game/Painting/Painter.h"
#include "game/PositionAdjuster.h"
#include "game/TimeLimit/LevelTimeLimit.h"
#include "game/UI/GameUi.h"

// Each entry ties a type to the string a scene file uses for it, so changing a string breaks
// scenes that still use the old one. The strings leave out the namespace, so types with the same
// short name in two namespaces would clash unless one is given another string. StepItem gets no
// entry here, while a concrete step such as Oven registers itself in its own source file.
ENGINE_REGISTER_COMPONENT(game::NewScripts::CookingGameController, "CookingGameController")
ENGINE_REGISTER_COMPONENT(game::NewScripts::Tier, "Tier")
ENGINE_REGISTER_COMPONENT(game::NewScripts::MultipleManager, "MultipleManager")
ENGINE_REGISTER_COMPONENT(game::Levels::LevelInstaller, "LevelInstaller")
ENGINE_REGISTER_COMPONENT(game::TimeLimit::LevelTimeLimit, "LevelTimeLimit")
ENGINE_REGISTER_COMPONENT(game::Global::PartOfDailyRewardsAndHint, "PartOfDailyRewardsAndHint")
ENGINE_REGISTER_COMPONENT(game::PositionAdjuster, "PositionAdjuster")
