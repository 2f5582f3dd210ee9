#pragma once
// The level's progress bars. The bar that follows the player's steps comes with the progress work;
// until then the manager holds no bar and tracking changes nothing on screen.
#include "engine/objects/Component.h"

namespace game::LevelProgress {

class LevelProgressBarManager : public engine::Component {};

}  // namespace game::LevelProgress
