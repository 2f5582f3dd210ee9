#pragma once
// The darkening layer tutorials lay over the play area; blocks input, never pauses.
#include "game/UI/UiPanel.h"

namespace game::UI {

class DarkOverlayPanel : public UiPanel {
public:
    void Show();
    void Hide();
};

}  // namespace game::UI
