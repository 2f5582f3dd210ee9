/*
 * Fits a page's picture and close cross together, and passes button clicks on as Clicked from
 * OnCreate until OnDestroy.
 */
#include "game/Recipes/RecipePage.h"

namespace game::Recipes {

void RecipePage::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    // Measured before the sprite is moved away below; a null or square one counts as portrait.
    const bool landscape = sprite && sprite->Rect().width > sprite->Rect().height;
    if (auto* page = _openedPage.Get()) page->SetSprite(std::move(sprite));
    if (auto* cross = _cross.Get())
        cross->SetAnchoredPosition(landscape ? glm::vec2{25, 25} : glm::vec2{-250, 25});
}

void RecipePage::OnCreate() {
    if (auto* button = _button.Get()) _click = button->AddClickListener([this] { Clicked.Invoke(); });
}

void RecipePage::OnDestroy() {
    if (auto* button = _button.Get()) button->RemoveClickListener(_click);
}

}  // namespace game::Recipes
