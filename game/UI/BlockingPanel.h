#pragma once
// A panel that is its own object: shown, it switches the object on and blocks game input; hidden, it
// switches it off and lets input through. The dark overlay and the tutorials' panels are such panels.
#include "game/UI/UiPanel.h"

namespace game::UI {

class BlockingPanel : public UiPanel {
public:
    void Show();
    void Hide();

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}
};

}  // namespace game::UI
