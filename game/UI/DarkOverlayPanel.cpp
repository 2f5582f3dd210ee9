/*
 * Switches the overlay's object and its input block together, leaving the pause flag as it was.
 */
#include "game/UI/DarkOverlayPanel.h"

#include "engine/objects/Object.h"

namespace game::UI {

void DarkOverlayPanel::Show() {
    Owner().SetActive(true);
    SetGameInputBlocked(true);
}

void DarkOverlayPanel::Hide() {
    Owner().SetActive(false);
    SetGameInputBlocked(false);
}

}  // namespace game::UI
