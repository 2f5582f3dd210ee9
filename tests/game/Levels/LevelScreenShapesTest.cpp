// Every level on the screens players hold: the 16:9 desktop window, an upright phone (shown with
// bars) and a 21:9 phone. Whatever the shape, every step item, its targets and the interface are
// inside the picture, and the solution plays to the end touching only what is on screen.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelSceneFixture.h"
#include "engine/objects/Scene.h"
#include "engine/platform/PictureFit.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/LevelActions/ActionTypes/DragToTarget.h"
#include "game/NewScripts/StepItem.h"
#include "game/ScreenAspect.h"

namespace leveltest {
namespace {

struct ShapeCase {
    std::string scene;
    glm::ivec2 screen;
};

std::string Name(const ShapeCase& c) {
    return c.scene + "_" + std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y);
}

std::ostream& operator<<(std::ostream& os, const ShapeCase& c) {
    return os << Name(c);
}

// The picture the game shows on that screen (bars around it outside the playable shapes).
void ShowOn(LevelSceneFixture& f, glm::ivec2 screen) {
    const engine::ScreenRect picture = engine::FitPicture(screen, game::PlayableAspects);
    f.camera->SetScreenSize({picture.x1 - picture.x0, picture.y1 - picture.y0});
}

bool Inside(glm::vec2 point, glm::vec2 screen) {
    constexpr float kSlack = 0.5f;  // half a pixel of rounding
    return point.x >= -kSlack && point.y >= -kSlack && point.x <= screen.x + kSlack &&
           point.y <= screen.y + kSlack;
}

class LevelFitsTheScreen : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(LevelFitsTheScreen, EveryItemItsTargetsAndTheInterfaceAreInsideThePicture) {
    const ShapeCase& c = GetParam();
    LevelSceneFixture f;
    ShowOn(f, c.screen);
    f.Load(c.scene);
    f.world.RunFrames(1);  // the camera adjusts at its first frame
    const glm::vec2 screen = f.camera->ScreenSize();
    const engine::Scene& scene = f.world.ActiveScene();

    // Later stages are inactive now but were adjusted with the rest at the start.
    for (auto* item : scene.FindAll<game::NewScripts::StepItem>(true)) {
        const std::string path = item->Owner().Path();
        if (auto* sprite = item->Owner().GetComponent<engine::SpriteRenderer>()) {
            const engine::Bounds2D b = sprite->WorldBounds();
            EXPECT_TRUE(Inside(f.camera->WorldToScreen({b.min, 0}), screen)) << path << " sticks out";
            EXPECT_TRUE(Inside(f.camera->WorldToScreen({b.max, 0}), screen)) << path << " sticks out";
        }
        if (auto* drag = dynamic_cast<game::LevelActions::ActionTypes::DragToTarget*>(item))
            for (const auto& target : drag->_targets) {
                if (auto* t = target.Get()) {
                    EXPECT_TRUE(Inside(f.camera->WorldToScreen(t->Position()), screen))
                        << path << " aims at " << t->Path() << " off the picture";
                }
            }
    }

    // The props a player sees whole (a board, a spoon, a jar: anything smaller than half the picture)
    // are whole on screen too; only the wall, the table and the cloth may run past its edges.
    for (auto* sprite : scene.FindAll<engine::SpriteRenderer>(true)) {
        if (sprite->Owner().Name() == "Cloth") continue;  // it hangs over the table's front edge
        const engine::Bounds2D b = sprite->WorldBounds();
        const glm::vec2 min = f.camera->WorldToScreen({b.min, 0}), max = f.camera->WorldToScreen({b.max, 0});
        const glm::vec2 size = glm::abs(max - min);
        if (size.x > screen.x / 2 || size.y > screen.y / 2) continue;
        EXPECT_TRUE(Inside(min, screen) && Inside(max, screen))
            << sprite->Owner().Path() << " is cut by the edge";
    }

    // The panels open as they would for the player, so their own adjusters run too.
    for (const char* root : {"UI/Settings/Root", "UI/Congratulation/Root"}) {
        engine::Object* panel = scene.Find(root);
        ASSERT_NE(panel, nullptr) << root;
        panel->SetActive(true);
    }
    f.world.RunFrames(1);
    size_t checked = 0;
    for (auto* rect : scene.FindAll<engine::ui::RectTransform>()) {
        for (glm::vec2 corner : rect->ScreenCorners())
            EXPECT_TRUE(Inside(corner, screen)) << rect->Owner().Path() << " leaves the picture";
        ++checked;
    }
    EXPECT_GT(checked, 20u) << "the interface was not there to check";
}

class LevelPlayedOnScreen : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(LevelPlayedOnScreen, TheSolutionReachesTheEnd) {
    const ShapeCase& c = GetParam();
    LevelSceneFixture f;
    ShowOn(f, c.screen);
    f.Load(c.scene);
    auto runner = f.Play(std::string(COOKING_DEFAULT_CONTENT_DIR) + "/scenes/" + c.scene + ".solution");
    f.RunUntilEnd(*runner, 90);
    EXPECT_TRUE(runner->IsFinished());
    EXPECT_FALSE(runner->Failed()) << runner->ErrorText();
    auto* controller = game::NewScripts::CookingGameController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->LevelEnded());
}

constexpr glm::ivec2 kDesktop{1280, 720}, kUpright{1080, 2340}, kWide{2520, 1080};

// Every level the game lists, each on every screen shape given: a level added to the list is checked
// without an edit here.
std::vector<ShapeCase> EveryLevelOn(std::initializer_list<glm::ivec2> screens) {
    static const std::vector<std::string> levels = [] {
        std::ifstream file(std::string(COOKING_DEFAULT_CONTENT_DIR) + "/config/levels.asset.json");
        return nlohmann::json::parse(file).at("fields").at("_levelsInOrder").get<std::vector<std::string>>();
    }();
    std::vector<ShapeCase> cases;
    for (const std::string& level : levels)
        for (glm::ivec2 screen : screens)
            cases.push_back({level, screen});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Content, LevelFitsTheScreen,
                         ::testing::ValuesIn(EveryLevelOn({kDesktop, kUpright, kWide})),
                         [](const auto& info) { return Name(info.param); });

// The desktop window is the default one, where the level scene tests already play every solution.
INSTANTIATE_TEST_SUITE_P(Content, LevelPlayedOnScreen, ::testing::ValuesIn(EveryLevelOn({kUpright, kWide})),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
}  // namespace leveltest
