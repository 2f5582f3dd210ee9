/*
 * Passes the engine button's clicks on as the Clicked event, from creation until destruction, and
 * lets the owner fill or disable the star.
 */
#include "game/ReviewRequest/RateButton.h"

namespace game::ReviewRequest {

void RateButton::Fill() {
    if (auto* image = _image.Get()) {
        engine::Color color = image->GetColor();
        color.a = 1.0f;
        image->SetColor(color);
    }
}

void RateButton::Disable() {
    if (auto* button = _button.Get()) button->SetInteractable(false);
}

// The listener captures this, so OnDestroy has to remove it.
void RateButton::OnCreate() {
    if (auto* button = _button.Get()) _click = button->AddClickListener([this] { Clicked.Invoke(); });
}

void RateButton::OnDestroy() {
    if (auto* button = _button.Get()) button->RemoveClickListener(_click);
}

}  // namespace game::ReviewRequest
