#pragma once
// The darkening layer tutorials lay over the play area; blocks input, never pauses.
#include "game/UI/BlockingPanel.h"

namespace game::UI {

class DarkOverlayPanel : public BlockingPanel {};

}  // namespace game::UI
