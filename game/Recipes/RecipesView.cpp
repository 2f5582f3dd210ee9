#include "game/Recipes/RecipesView.h"

namespace game::Recipes {

void RecipesView::ShowPage(int) {
    SetGameInputBlocked(true);
    SetGamePaused(true);
}

void RecipesView::ClosePage(int) {
    SetGameInputBlocked(false);
    SetGamePaused(false);
}

}  // namespace game::Recipes
