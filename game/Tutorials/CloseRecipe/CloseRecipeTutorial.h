#pragma once
// Teaches closing the recipe book: while the first page is open a block keeps the level asleep, and a
// hand points at the page after a moment; the first close ends it.
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/tasks/Task.h"
#include "game/Recipes/RecipeBook.h"
#include "game/TipSystem/Tips.h"
#include "game/Tutorials/BaseTutorial.h"

namespace game::Recipes {
class RecipesView;
}

namespace game::Tutorials {

namespace View {
class CloseRecipeTutorialPanel;
}

class CloseRecipeTutorial : public BaseTutorial {
public:
    engine::Handle<TipSystem::Tips> _tips;
    engine::Handle<Recipes::RecipeBook> _book;
    float _handDelay = 2.0f;  // real seconds: the open page pauses the game

    static constexpr auto Fields() {
        using C = CloseRecipeTutorial;
        return std::tuple{engine::Field("_tips", &C::_tips), engine::Field("_book", &C::_book).Required(),
                          engine::Field("_handDelay", &C::_handDelay)};
    }

    TutorialType Type() const override { return TutorialType::CloseRecipe; }

    void Construct(engine::Container& container) override;
    void OnCreate() override;

private:
    void OnBookOpened();
    void OnBookCloseRequested();
    engine::Task<> ShowHandLater();

    engine::Handle<Recipes::RecipesView> _recipesView;
    engine::Handle<View::CloseRecipeTutorialPanel> _panel;
    engine::ScopedSubscription _opened;
    engine::ScopedSubscription _closeRequested;
};

}  // namespace game::Tutorials
