// The idle tips in the levels as a first-time player meets them: the recipe tutorials hold them until
// the book has been opened or closed, and then a few idle seconds point at what may be done next.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../Levels/LevelSceneFixture.h"
#include "game/NewScripts/StepItem.h"
#include "game/Recipes/RecipeBook.h"
#include "game/Recipes/RecipesView.h"
#include "game/UI/GameUi.h"

namespace leveltest {
namespace {

struct LevelTips : LevelSceneFixture {
    void RunSeconds(float seconds) { world.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // The names of the step items whose tip is on.
    std::set<std::string> Tipped() {
        std::set<std::string> names;
        for (auto* item : world.ActiveScene().FindAll<game::NewScripts::StepItem>(false))
            if (item->IsTipActive()) names.insert(item->Owner().Name());
        return names;
    }
    game::Recipes::RecipesView& Recipes() {
        return *world.ActiveScene().FindAll<game::UI::GameUi>(true).at(0)->RecipesView;
    }
    bool PageOpen() { return Recipes().IsGamePaused(); }
    void TapTheBook() {
        world.ActiveScene().FindAll<game::Recipes::RecipeBook>(true).at(0)->_button->Click();
    }
    // A tap on the open page closes it.
    void TapThePage() {
        for (int i = 0; i < Recipes().PagesCount(); ++i)
            if (Recipes().Page(i)->Owner().ActiveSelf()) Recipes().Page(i)->_button->Click();
    }
};

// Level 1 opens its book by itself, and its close-recipe tutorial holds the tips until it is closed.
TEST(LevelTips, OnLevel1TheFirstIdleTipComesFiveSecondsAfterTheBookIsClosed) {
    LevelTips f;
    f.Load("Level1");
    f.RunSeconds(1.0f);
    ASSERT_TRUE(f.PageOpen()) << "the first level opens its book by itself";
    f.RunSeconds(20.0f);
    f.TapThePage();
    ASSERT_FALSE(f.PageOpen());
    f.RunSeconds(4.8f);
    EXPECT_EQ(f.Tipped(), std::set<std::string>{});
    f.RunSeconds(0.3f);
    EXPECT_FALSE(f.Tipped().empty()) << "a first-time player idling after the recipe gets a tip";
}

// Level 2 is played by dependency groups: the open-recipe tutorial holds the tips until the book opens,
// and then every ingredient that may go in is tipped, not only the one numbered first.
TEST(LevelTips, OnLevel2TheTipsWaitForTheBookAndThenPointAtEveryIngredientThatMayGoIn) {
    LevelTips f;
    f.Load("Level2");
    f.RunSeconds(20.0f);
    EXPECT_EQ(f.Tipped(), std::set<std::string>{}) << "the open-recipe tutorial waits for the book";
    f.TapTheBook();
    ASSERT_TRUE(f.PageOpen());
    f.RunSeconds(1.0f);
    f.TapThePage();
    ASSERT_FALSE(f.PageOpen());
    f.RunSeconds(4.8f);
    EXPECT_EQ(f.Tipped(), std::set<std::string>{});
    f.RunSeconds(0.3f);
    EXPECT_EQ(f.Tipped(), (std::set<std::string>{"Egg", "Flour", "Milk"}));
}

}  // namespace
}  // namespace leveltest
