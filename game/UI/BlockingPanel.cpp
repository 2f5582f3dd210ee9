/*
 * Orders each hook so that it runs while the object is on: OnShow after switching on, OnHide
 * before switching off.
 */
#include "game/UI/BlockingPanel.h"

#include "engine/objects/Object.h"

namespace game::UI {

void BlockingPanel::Show() {
    Owner().SetActive(true);
    OnShow();
    SetGameInputBlocked(true);
}

void BlockingPanel::Hide() {
    OnHide();
    Owner().SetActive(false);
    SetGameInputBlocked(false);
}

}  // namespace game::UI
