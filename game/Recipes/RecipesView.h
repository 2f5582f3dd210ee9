#pragma once
// The recipe book's page panel. Showing a page blocks input and pauses the level until it is closed.
#include "game/UI/UiPanel.h"

namespace game::Recipes {

class RecipesView : public UI::UiPanel {
public:
    void ShowPage(int index);
    void ClosePage(int index);
};

}  // namespace game::Recipes
