/*
 * Builds a hidden page for each recipe up front, then shows and hides them by index. Construct has
 * to run before OnCreate, since it may supply the configuration the pages are built from. A click
 * on a page only goes out as CloseRequested; the page stays open until someone calls ClosePage.
 */
#include "game/Recipes/RecipesView.h"

#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "game/NewScripts/CookingGameController.h"

namespace game::Recipes {

void RecipesView::Construct(engine::Container& container) {
    // A configuration set in the fields wins over the controller's.
    if (_levelConfig) return;
    if (auto* controller = container.TryResolve<NewScripts::CookingGameController>())
        _levelConfig = controller->_config;
}

void RecipesView::OnCreate() {
    if (!_levelConfig || !_recipePageTemplate.IsSet()) return;
    for (int i = 0; i < _levelConfig->PagesAmount(); ++i) {
        RecipePage& page = _recipePageTemplate.Instantiate(Owner());
        page.Owner().SetName("Page" + std::to_string(i + 1));
        page.Owner().SetActive(false);
        page.SetSprite(_levelConfig->GetRecipe(i).Shared());
        _subscriptions.emplace_back(page.Clicked, [this] { RequestClose(); });
        _pages.push_back(engine::HandleOf(page));
    }
}

void RecipesView::OnDestroy() {
    _subscriptions.clear();
}

RecipePage* RecipesView::Page(int index) const {
    if (index < 0 || index >= PagesCount()) return nullptr;
    return _pages[static_cast<size_t>(index)].Get();
}

void RecipesView::ShowPage(int index) {
    auto* page = Page(index);
    if (!page) return;
    SetGameInputBlocked(true);
    SetGamePaused(true);
    page->Owner().SetActive(true);
}

void RecipesView::ClosePage(int index) {
    // Input and pause are released before the page is looked up, so an index without a page still
    // frees the game.
    SetGameInputBlocked(false);
    SetGamePaused(false);
    if (auto* page = Page(index)) page->Owner().SetActive(false);
}

}  // namespace game::Recipes
