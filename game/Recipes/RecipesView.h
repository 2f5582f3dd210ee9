#pragma once
// The recipe book's pages, one per stage of the level. Showing a page blocks input and pauses the level
// until it is closed.
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/FieldKinds.h"
#include "engine/scene/Template.h"
#include "game/Levels/LevelConfig.h"
#include "game/Recipes/RecipePage.h"
#include "game/UI/UiPanel.h"

namespace game::Recipes {

class RecipesView : public UI::UiPanel {
public:
    engine::TemplateRef<RecipePage> _recipePageTemplate;
    // The level's configuration; the shared level interface leaves it empty and the view takes the
    // level controller's.
    engine::AssetRef<Levels::LevelConfig> _levelConfig;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_recipePageTemplate", &RecipesView::_recipePageTemplate),
                          engine::Field("_levelConfig", &RecipesView::_levelConfig)};
    }

    engine::Event<> CloseRequested;

    void Construct(engine::Container& container) override;
    void OnCreate() override;
    void OnDestroy() override;

    // A page the level does not have shows nothing and pauses nothing: there would be nothing to tap
    // to close it.
    void ShowPage(int index);
    void ClosePage(int index);

    int PagesCount() const { return static_cast<int>(_pages.size()); }
    RecipePage* Page(int index) const;

private:
    void RequestClose() { CloseRequested.Invoke(); }

    std::vector<engine::Handle<RecipePage>> _pages;
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace game::Recipes
