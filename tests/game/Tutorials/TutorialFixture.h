#pragma once
// A tiny level with the tutorials' interface: the dark overlay and the two recipe-tutorial panels in
// the tutorials view, a recipe view and book, and test steps 0 to 4 of one stage. Tutorials are added
// after the controller, so the steps they guide start at 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Levels/LevelFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "game/Recipes/RecipeBook.h"
#include "game/Recipes/RecipesView.h"
#include "game/Tutorials/BaseTutorial.h"
#include "game/Tutorials/View/CloseRecipeTutorialPanel.h"
#include "game/Tutorials/View/OpenRecipeTutorialPanel.h"
#include "game/Tutorials/View/TutorialsView.h"
#include "game/UI/DarkOverlayPanel.h"

namespace tutorialtest {

using game::Tutorials::TutorialType;

struct TutorialFixture : leveltest::LevelFixture {
    std::vector<leveltest::TestStep*> steps;
    game::UI::DarkOverlayPanel* overlay = nullptr;
    game::Tutorials::View::OpenRecipeTutorialPanel* openPanel = nullptr;
    game::Tutorials::View::CloseRecipeTutorialPanel* closePanel = nullptr;
    engine::Object* closeHand = nullptr;
    game::Recipes::RecipesView* recipes = nullptr;
    game::Recipes::RecipeBook* book = nullptr;
    engine::ui::Button* bookButton = nullptr;

    TutorialFixture() {
        auto& tier = AddTier();
        for (int id = 0; id < 5; ++id)
            steps.push_back(&AddStep(id, &tier));
        auto& canvas = *root->Find("UI/Canvas");
        auto& view = canvas.CreateChild("Tutorials").AddComponent<game::Tutorials::View::TutorialsView>();
        gameUi->TutorialsView = engine::HandleOf(view);
        overlay = &AddTutorialPanel<game::UI::DarkOverlayPanel>(view, "Overlay");
        openPanel = &AddTutorialPanel<game::Tutorials::View::OpenRecipeTutorialPanel>(view, "OpenRecipe");
        openPanel->_darkOverlay = engine::HandleOf(*overlay);
        closePanel = &AddTutorialPanel<game::Tutorials::View::CloseRecipeTutorialPanel>(view, "CloseRecipe");
        closeHand = &closePanel->Owner().CreateChild("Hand");
        closeHand->SetActive(false);
        closePanel->_hand = engine::HandleOf(closeHand);

        // One recipe page: opened, it blocks input and pauses the level until it is closed.
        auto texture = std::make_shared<engine::Texture>(16, 9);
        config->_recipePages.emplace_back(
            std::make_shared<engine::Sprite>(texture, engine::PixelRect{0, 0, 16, 9}));
        recipes = &canvas.CreateChild("Recipes").AddComponent<game::Recipes::RecipesView>();
        gameUi->RecipesView = engine::HandleOf(*recipes);
        auto& pageObject = root->CreateChild("PageTemplate");
        pageObject.SetActive(false);
        pageObject.AddComponent<engine::ui::RectTransform>();
        auto& page = pageObject.AddComponent<game::Recipes::RecipePage>();
        page._openedPage = engine::HandleOf(pageObject.AddComponent<engine::ui::Image>());
        page._button = engine::HandleOf(pageObject.AddComponent<engine::ui::Button>());
        page._cross =
            engine::HandleOf(pageObject.CreateChild("Cross").AddComponent<engine::ui::RectTransform>());
        recipes->_recipePageTemplate =
            engine::TemplateRef<game::Recipes::RecipePage>(engine::TemplateSource::FromObject(pageObject));
        auto& bookObject = canvas.CreateChild("Book");
        bookObject.AddComponent<engine::ui::RectTransform>().SetSizeDelta({100, 100});
        bookObject.AddComponent<engine::ui::Image>();
        bookButton = &bookObject.AddComponent<engine::ui::Button>();
        book = &bookObject.AddComponent<game::Recipes::RecipeBook>();
        book->_button = engine::HandleOf(*bookButton);
    }

    // Panels are their own objects, hidden until shown.
    template <class P>
    static P& AddTutorialPanel(game::Tutorials::View::TutorialsView& view, const std::string& name) {
        auto& object = view.Owner().CreateChild(name);
        object.SetActive(false);
        auto& panel = object.AddComponent<P>();
        view._panels.push_back(engine::HandleOf<game::UI::UiPanel>(&panel));
        return panel;
    }

    template <class T>
    T& AddTutorial(const std::string& name = "Tutorial") {
        return root->CreateChild(name).AddComponent<T>();
    }

    void Complete(TutorialType type) { (*holder->TutorialData->TutorialsCompleted)[type] = true; }
    bool Completed(TutorialType type) const {
        const auto& map = *holder->TutorialData->TutorialsCompleted;
        auto found = map.find(type);
        return found != map.end() && found->second;
    }

    // Starts the level and plays steps up to (not including) `step`.
    void StartAt(int step) {
        Start();
        world.RunFrames(1);
        for (int id = 0; id < step; ++id)
            steps[static_cast<size_t>(id)]->Finish();
    }

    // A tap on the open page asks the recipe view to close it.
    void ClosePage() { recipes->CloseRequested.Invoke(); }

    // A press on the item's collider, as the pointer system delivers it.
    static void Press(game::NewScripts::StepItem& item) { item.OnPointerDown(engine::PointerEventData{}); }
    bool OverlayShown() const { return overlay->Owner().ActiveSelf() && overlay->IsGameInputBlocked(); }
    void RunSeconds(float seconds) { world.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

}  // namespace tutorialtest
