/*
 * Subscribes to the button and then switches its own object off; the listener stays until the view
 * is destroyed.
 */
#include "game/UI/HiddenButtonView.h"

#include "engine/objects/Object.h"

namespace game::UI {

void HiddenButtonView::OnCreate() {
    if (_button) _listener = _button->AddClickListener([this] { ButtonClicked.Invoke(); });
    Owner().SetActive(false);
}

void HiddenButtonView::OnDestroy() {
    if (_button) _button->RemoveClickListener(_listener);
}

}  // namespace game::UI
