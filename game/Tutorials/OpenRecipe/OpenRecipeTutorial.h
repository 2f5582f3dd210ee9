#pragma once
// Teaches the recipe book from the level's start: everything but the book is dark and asleep, and the
// book breathes until the player opens it.
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Recipes/RecipeBook.h"
#include "game/TipSystem/Tips.h"
#include "game/Tutorials/BaseTutorial.h"

namespace game::Tutorials {

namespace View {
class OpenRecipeTutorialPanel;
}

class OpenRecipeTutorial : public BaseTutorial {
public:
    static constexpr float PulseScale = 1.22f;
    static constexpr float PulseLegSeconds = 1.0f;

    engine::Handle<TipSystem::Tips> _tips;
    engine::Handle<Recipes::RecipeBook> _book;
    // Optional: a book drawn as a sprite is lifted above the overlay; the interface's book already
    // draws above it.
    engine::Handle<engine::SpriteRenderer> _bookSpriteRenderer;

    static constexpr auto Fields() {
        using O = OpenRecipeTutorial;
        return std::tuple{engine::Field("_tips", &O::_tips), engine::Field("_book", &O::_book).Required(),
                          engine::Field("_bookSpriteRenderer", &O::_bookSpriteRenderer)};
    }

    TutorialType Type() const override { return TutorialType::OpenRecipe; }

    void Construct(engine::Container& container) override;
    void OnCreate() override;

private:
    void OnBookOpened();

    engine::Handle<View::OpenRecipeTutorialPanel> _panel;
    engine::ScopedSubscription _opened;
};

}  // namespace game::Tutorials
