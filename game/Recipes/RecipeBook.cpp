#include "game/Recipes/RecipeBook.h"

#include "engine/di/Container.h"
#include "engine/objects/World.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ConfigAsset.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Image.h"
#include "game/Audio/IAudioService.h"
#include "game/Levels/ProgressData.h"
#include "game/NewScripts/CookingGameController.h"
#include "game/Recipes/RecipesView.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"
#include "game/UI/GameUi.h"

namespace game::Recipes {

void RecipeBook::Construct(engine::Container& container) {
    _audioService = container.ResolveHandle<Audio::IAudioService>();
    _saveDataHolder = &container.Resolve<SaveLoad::Data::SaveDataHolder>();
    auto& gameUi = container.Resolve<UI::GameUi>();
    _gameUi = engine::HandleOf(gameUi);
    _recipesView = gameUi.RecipesView;
    _cookingGameController = engine::HandleOf(container.TryResolve<NewScripts::CookingGameController>());
}

Levels::ProgressData& RecipeBook::ProgressData() const {
    return *_saveDataHolder->ProgressData;
}

void RecipeBook::OnCreate() {
    if (auto* view = _recipesView.Get())
        _closeRequested = engine::ScopedSubscription(view->CloseRequested, [this] { OnCloseRequested(); });
    if (auto* button = _button.Get()) _click = button->AddClickListener([this] { OnButtonClicked(); });
    if (_config && ProgressData().Level < _config->AutoHintLevelsCount) {
        engine::StartTask(*this, SendPageAhead(), "SendRecipePageAhead");
        engine::StartTask(*this, OpenLater(), "OpenRecipeBook");
    }
}

void RecipeBook::OnDestroy() {
    _closeRequested = {};
    if (auto* button = _button.Get()) button->RemoveClickListener(_click);
}

engine::Task<> RecipeBook::SendPageAhead() {
    // A recipe page waits in the picture cache until it is first shown; the book that opens by itself
    // has it read and sent to the screen in a frame before, so the frame that opens the book, among
    // the busy ones of the level's start, does not pay for that too.
    co_await engine::DelayScaled(AutoOpenDelay / 2);
    auto* view = _recipesView.Get();
    RecipePage* page = view ? view->Page(CurrentPage()) : nullptr;
    engine::ui::Image* image = page ? page->_openedPage.Get() : nullptr;
    // The screen is the app's (a backend), looked up when needed rather than kept.
    auto* screen = GetWorld().ProjectContainer().TryResolve<engine::Screen>();
    if (!image || !image->GetSprite() || !image->GetSprite()->GetTexture() || !screen) co_return;
    screen->Upload(*image->GetSprite()->GetTexture());
}

engine::Task<> RecipeBook::OpenLater() {
    co_await engine::DelayScaled(AutoOpenDelay);
    if (auto* button = _button.Get()) button->Click();
}

int RecipeBook::CurrentPage() const {
    auto* controller = _cookingGameController.Get();
    return controller ? controller->ActiveTierNumber() - 1 : 0;
}

void RecipeBook::OnButtonClicked() {
    auto* gameUi = _gameUi.Get();
    if (gameUi && gameUi->IsGameInputBlocked() && !_ignoreBlockedInput) return;
    // A stage the level has no page for keeps the book shut: no sound, and nobody waiting for `Opened`
    // (the book's tutorials) is told of a page that no tap can close.
    auto* view = _recipesView.Get();
    if (!view || !view->Page(CurrentPage())) return;
    view->ShowPage(CurrentPage());
    if (auto* audio = _audioService.Get()) audio->TryPlayEffect(Audio::AudioEffectId::OpenBook, true);
    Opened.Invoke();
}

void RecipeBook::OnCloseRequested() {
    if (auto* view = _recipesView.Get()) view->ClosePage(CurrentPage());
    if (auto* audio = _audioService.Get()) audio->TryPlayEffect(Audio::AudioEffectId::CloseBook, false);
}

}  // namespace game::Recipes

ENGINE_REGISTER_COMPONENT(game::Recipes::RecipeBook, "RecipeBook")
ENGINE_REGISTER_COMPONENT(game::Recipes::RecipePage, "RecipePage")
ENGINE_REGISTER_CONFIG_ASSET(game::Recipes::RecipeBookConfig, "RecipeBookConfig")
