// The end of a level shows the player their own dish: what the finale lays out is what the last step
// left on the table, picture for picture and layer for layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "LevelSceneFixture.h"
#include "engine/objects/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Painting/Painter.h"

namespace leveltest {
namespace {

std::string SolutionOf(const std::string& scene) {
    return std::string(COOKING_DEFAULT_CONTENT_DIR) + "/scenes/" + scene + ".solution";
}

// A picture counts when it is drawn and can be seen: a painted layer only once paint is on it.
bool Shows(const engine::SpriteRenderer& renderer) {
    if (!renderer.IsActiveAndEnabled() || !renderer.GetSprite() || renderer.GetColor().a <= 0.0f)
        return false;
    const auto* painter = renderer.Owner().GetComponent<game::Painting::Painter>();
    return !painter || painter->PaintedPixels() > 0;
}

struct Picture {
    // How the table draws it: sorting layer, then order, then place in the scene.
    std::tuple<int, int, size_t> drawnAt;
    std::string name;
    bool operator<(const Picture& other) const { return drawnAt < other.drawnAt; }
};

// The pictures shown under the roots, from the bottom up as the table draws them.
std::vector<Picture> PicturesBottomUp(const engine::Scene& scene, const std::vector<std::string>& roots) {
    std::vector<const engine::Object*> under;
    for (const auto& path : roots) {
        const engine::Object* root = scene.Find(path);
        if (!root) throw std::runtime_error("no object " + path);
        under.push_back(root);
    }
    std::vector<Picture> found;
    const auto all = scene.FindAll<engine::SpriteRenderer>(false);
    for (size_t i = 0; i < all.size(); ++i) {
        const engine::SpriteRenderer& renderer = *all[i];
        if (!Shows(renderer)) continue;
        const engine::Object& owner = renderer.Owner();
        if (std::none_of(under.begin(), under.end(), [&](const engine::Object* root) {
                return &owner == root || owner.IsDescendantOf(*root);
            }))
            continue;
        found.push_back({{static_cast<int>(renderer.GetSortingLayer()), renderer.GetSortingOrder(), i},
                         renderer.GetSprite()->Name()});
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> Names(const std::vector<Picture>& pictures) {
    std::vector<std::string> names;
    for (const auto& picture : pictures)
        names.push_back(picture.name);
    return names;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return "[" + text + "]";
}

// What a finale lays the dish on, and the glints over it: not part of the dish.
const std::set<std::string> kUnderTheDish = {"table_cloth", "serving_board"};
const std::set<std::string> kOverTheDish = {"sparkle"};

struct DishCase {
    const char* scene;
    // The objects that make the dish on the table when its last step is done (with what lies under
    // them).
    std::vector<std::string> dish;
};

std::ostream& operator<<(std::ostream& os, const DishCase& c) {
    return os << c.scene;
}

class FinishedDish : public ::testing::TestWithParam<DishCase> {};

TEST_P(FinishedDish, TheFinaleShowsTheDishAsThePlayerMadeIt) {
    const DishCase& c = GetParam();
    LevelSceneFixture f;
    f.Load(c.scene);
    auto* controller = game::NewScripts::CookingGameController::Instance();
    ASSERT_NE(controller, nullptr);
    const engine::Scene& scene = f.world.ActiveScene();
    std::vector<std::string> made;
    auto runner = f.Play(SolutionOf(c.scene));
    f.RunUntilEnd(*runner, 90, [&] {
        if (controller->LevelEnded() && made.empty()) made = Names(PicturesBottomUp(scene, c.dish));
    });
    ASSERT_TRUE(controller->LevelEnded());
    ASSERT_FALSE(made.empty()) << "nothing of the dish shows at the end";
    ASSERT_TRUE(scene.Find("Finale")->ActiveInHierarchy());
    std::vector<Picture> served, under;
    for (const Picture& picture : PicturesBottomUp(scene, {"Finale"})) {
        if (kUnderTheDish.contains(picture.name))
            under.push_back(picture);
        else if (!kOverTheDish.contains(picture.name))
            served.push_back(picture);
    }
    EXPECT_EQ(Names(served), made) << "served " << Joined(Names(served)) << "\nmade   " << Joined(made);
    // The dish lies on its cloth and board, not under them.
    for (const Picture& piece : served)
        for (const Picture& linen : under)
            EXPECT_LT(linen, piece) << piece.name << " is drawn under the " << linen.name;
}

INSTANTIATE_TEST_SUITE_P(
    Content, FinishedDish,
    ::testing::Values(
        DishCase{"Level1", {"Tier2/Bowl", "Tier2/Drizzle", "Tier2/Kiwi", "Tier2/Blueberries", "Tier2/Mint"}},
        DishCase{"Level2", {"Tier3/Stack", "Tier3/Syrup", "Tier3/Berries"}},
        DishCase{"Level3",
                 {"Tier2/BunBottom", "Tier2/Patty", "Tier2/Cheese", "Tier2/Lettuce", "Tier2/Tomato",
                  "Tier2/Onion", "Tier2/BunTop"}},
        DishCase{"Level4", {"Table/ServingGlass", "Table/Straw", "Table/Garnish"}},
        DishCase{"Level5", {"Tier1/Pizza"}},
        DishCase{"Level6", {"Tier1/Tray/Baked1", "Tier1/Tray/Baked2", "Tier1/Tray/Baked3"}},
        DishCase{"Level7", {"Tier2/Dish"}}, DishCase{"Level8", {"Tier2/Jar"}}),
    [](const auto& info) { return std::string(info.param.scene); });

// The pizza's topping marks are a guide for choosing: they come with the finished sauce, go once a
// topping is chosen and spread, and the served pizza shows the chosen topping alone.
TEST(ServedPizza, TheToppingGuideShowsOnlyWhileTheToppingIsChosen) {
    LevelSceneFixture f;
    f.Load("Level5");
    auto* controller = game::NewScripts::CookingGameController::Instance();
    ASSERT_NE(controller, nullptr);
    const engine::Scene& scene = f.world.ActiveScene();
    const engine::Object* guide = scene.Find("Tier1/Pizza/Marks");
    ASSERT_NE(guide, nullptr);
    const std::string guidePicture = guide->GetComponent<engine::SpriteRenderer>()->SpriteAsset()->Name();
    const int toppingStep = scene.Find("Tier1/Spoon")->GetComponent<game::NewScripts::StepItem>()->stepId;
    bool shownBeforeTheSauce = false, shownWhileChoosing = false;
    auto runner = f.Play(SolutionOf("Level5"));
    f.RunUntilEnd(*runner, 90, [&] {
        if (controller->LevelEnded()) return;
        const bool shown = guide->ActiveInHierarchy();
        if (controller->CurrentStepIndex < toppingStep) shownBeforeTheSauce |= shown;
        if (controller->CurrentStepIndex == toppingStep) shownWhileChoosing |= shown;
    });
    ASSERT_TRUE(controller->LevelEnded());
    EXPECT_FALSE(shownBeforeTheSauce);
    EXPECT_TRUE(shownWhileChoosing);
    const std::vector<std::string> served = Names(PicturesBottomUp(scene, {"Finale"}));
    EXPECT_EQ(std::count(served.begin(), served.end(), guidePicture), 0) << Joined(served);
    EXPECT_EQ(std::count(served.begin(), served.end(), "pizza_pepperoni"), 1) << Joined(served);
    EXPECT_EQ(std::count(served.begin(), served.end(), "pizza_mushrooms"), 0) << Joined(served);
}

}  // namespace
}  // namespace leveltest
