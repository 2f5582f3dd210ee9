/*
 * Checks how three components fit the game to the shape of the screen: one picks the camera's
 * orthographic size, the other two replace an object's position or an interface element's layout
 * on narrow screens. The tests set a screen size, start a scene and read the result, and some
 * resize the running camera to see the change followed in both directions. The last ones put
 * position adjusters into a level and check where dragged items rest and return to.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../LevelActions/DragFixture.h"
#include "engine/objects/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/CameraAdjuster.h"
#include "game/PositionAdjuster.h"
#include "game/UI/UiElementAdjuster.h"

namespace {

using game::CameraAdjuster;
using game::PositionAdjuster;
using game::UI::UiElementAdjuster;

// A world with only the main camera, on a screen of the given size.
struct ScreenWorld {
    engine::World world;
    std::shared_ptr<engine::Camera> camera = std::make_shared<engine::Camera>();
    // Tests add their objects through this pointer. Start hands the scene over to the world, so it
    // must not be used after that.
    std::unique_ptr<engine::Scene> scene = world.NewScene("Screen");

    explicit ScreenWorld(glm::vec2 screen) {
        // Set before any component exists, so a component already finds the right shape when it
        // starts.
        camera->SetScreenSize(screen);
        world.ProjectContainer().BindInstance(camera);
    }
    void Start() {
        world.ReplaceScene(std::move(scene));
        world.RunFrames(1);
    }
};

struct BandCase {
    float width, height;
    float size;  // with the default sizes 7, 6 (5 + 1) and 5
};

// The test framework prints parameters with this operator, so a failing case is named by its
// screen size.
std::ostream& operator<<(std::ostream& os, const BandCase& c) {
    return os << c.width << "x" << c.height;
}

class CameraBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(CameraBands, TheScreensShapePicksTheSize) {
    const BandCase& c = GetParam();
    ScreenWorld w({c.width, c.height});
    w.scene->CreateObject("MainCamera").AddComponent<CameraAdjuster>();
    w.Start();
    // Exact comparison is fine here: the size is one of three set values, not a blend between
    // them, and 5, 6 and 7 have exact float forms.
    EXPECT_EQ(w.camera->OrthographicSize(), c.size);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraBands,
                         ::testing::Values(BandCase{1920, 1080, 6.0f},    // exactly 16:9: the middle band
                                           BandCase{2160, 1080, 6.0f},    // exactly 2:1: still the middle
                                           BandCase{2400, 1080, 5.0f},    // wider than 2:1
                                           BandCase{1440, 1080, 7.0f},    // 4:3
                                           BandCase{1770, 1000, 7.0f}));  // a hair below 16:9

TEST(CameraAdjuster, AnAuthoredMiddleSizeIsUsedAndANegativeOneBecomesMinPlusOne) {
    ScreenWorld w({1920, 1080});
    auto& authored = w.scene->CreateObject("A").AddComponent<CameraAdjuster>();
    authored._midDist = 6.5f;
    w.Start();
    EXPECT_EQ(w.camera->OrthographicSize(), 6.5f);

    // Needs neither world nor camera, because the call is given the width and height directly. The
    // negative middle size gives way to 4 + 1 = 5.
    CameraAdjuster unset;
    unset._minDist = 4.0f;
    unset._midDist = -3.0f;
    unset.AdjustCameraSize(1920, 1080);
    EXPECT_EQ(unset._midDist, 5.0f);  // kept: a later change of _minDist no longer moves it
    // Worked out anew from 2, the middle size would be 3. It stays 5 because the first call left a
    // value in the field that is no longer negative.
    unset._minDist = 2.0f;
    unset.AdjustCameraSize(1920, 1080);
    EXPECT_EQ(unset._midDist, 5.0f);
}

TEST(CameraAdjuster, FollowsEveryResizeUntilItIsGone) {
    ScreenWorld w({1920, 1080});
    auto& object = w.scene->CreateObject("MainCamera");
    object.AddComponent<CameraAdjuster>();
    w.Start();
    w.camera->SetScreenSize({2400, 1080});
    EXPECT_EQ(w.camera->OrthographicSize(), 5.0f);
    w.camera->SetScreenSize({1440, 1080});
    EXPECT_EQ(w.camera->OrthographicSize(), 7.0f);
    object.Destroy();
    // A frame runs after Destroy, before the next resize. A 16:9 screen would set the size to 6,
    // so a size still at 7 shows that the adjuster no longer reacts.
    w.world.RunFrames(1);
    w.camera->SetScreenSize({1920, 1080});  // nobody listens any more
    EXPECT_EQ(w.camera->OrthographicSize(), 7.0f);
}

// The overrides start strictly more than 0.01 below 16:9, measured in single precision.
struct OverrideCase {
    float width, height;
    bool overrides;
};

std::ostream& operator<<(std::ostream& os, const OverrideCase& c) {
    return os << c.width << "x" << c.height;
}

// The limit is 16/9 - 0.01, about 1.76778. 1910/1080 is 1.76852, above it, and keeps the authored
// layout; 1909/1080 is 1.76759, below it, and takes the override. The last case uses a height of
// 1, so its ratio is the limit itself and must not override.
const auto kOverrideCases = ::testing::Values(
    OverrideCase{1920, 1080, false},                                            // 16:9
    OverrideCase{2400, 1080, false},                                            // wider
    OverrideCase{1440, 1080, true},                                             // 4:3
    OverrideCase{1770, 1000, false},                                            // 0.0078 below
    OverrideCase{1910, 1080, false},                                            // 0.0093 below
    OverrideCase{1909, 1080, true},                                             // 0.0102 below
    OverrideCase{17678, 10000, false},                                          // 0.00998 below
    OverrideCase{17677, 10000, true},                                           // 0.01008 below
    OverrideCase{game::TargetAspectRatio - game::SmallRatioMargin, 1, false});  // at the margin

class PositionOverride : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(PositionOverride, MovesTheObjectOnlyOnNarrowScreens) {
    const OverrideCase& c = GetParam();
    ScreenWorld w({c.width, c.height});
    auto& object = w.scene->CreateObject("Side");
    object.SetLocalPosition({-8, -2, 0});
    auto& adjuster = object.AddComponent<PositionAdjuster>();
    adjuster._smallRatioLocalPosition = {-6, -1.5f, 0.25f};
    w.Start();
    // Run by hand, because this world has no level; the level tests below put their adjusters into
    // the controller's list instead.
    adjuster.Execute();
    const glm::vec3 expected = c.overrides ? glm::vec3(-6, -1.5f, 0.25f) : glm::vec3(-8, -2, 0);
    EXPECT_EQ(object.LocalPosition(), expected);
    // The placement the adjuster reports must match the position it applied, whether the override
    // is in force or not.
    EXPECT_EQ(adjuster.Placement(), expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, PositionOverride, kOverrideCases);

class InterfaceOverride : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(InterfaceOverride, SetsPositionSizeAndScaleTogetherOnlyOnNarrowScreens) {
    const OverrideCase& c = GetParam();
    ScreenWorld w({c.width, c.height});
    auto& canvas = w.scene->CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& element = canvas.CreateChild("Counter");
    auto& rect = element.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchoredPosition({36, -30});
    rect.SetSizeDelta({360, 110});
    auto& adjuster = element.AddComponent<UiElementAdjuster>();
    // The handle and the narrow values have to be in place before Start, because that is when the
    // layout is first applied.
    adjuster._rectTransform = engine::HandleOf(rect);
    adjuster._smallRatioAnchoredPosition = {28, -24};
    adjuster._smallRatioSizeDelta = {300, 90};
    adjuster._smallRatioSizeScale = {0.9f, 0.8f, 1};
    w.Start();  // adjusts at creation
    if (c.overrides) {
        EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(28, -24));
        EXPECT_EQ(rect.SizeDelta(), glm::vec2(300, 90));
        EXPECT_EQ(element.LocalScale(), glm::vec3(0.9f, 0.8f, 1));
    } else {
        EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(36, -30));
        EXPECT_EQ(rect.SizeDelta(), glm::vec2(360, 110));
        EXPECT_EQ(element.LocalScale(), glm::vec3(1));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, InterfaceOverride, kOverrideCases);

TEST(UiElementAdjuster, AResizeAppliesTheNarrowLayoutAndTheWideOneBack) {
    ScreenWorld w({1920, 1080});
    auto& canvas = w.scene->CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& element = canvas.CreateChild("Window");
    auto& rect = element.AddComponent<engine::ui::RectTransform>();
    rect.SetSizeDelta({900, 700});
    auto& adjuster = element.AddComponent<UiElementAdjuster>();
    adjuster._rectTransform = engine::HandleOf(rect);
    // The narrow size equals the authored one, so the scale is what tells the two layouts apart in
    // this test.
    adjuster._smallRatioSizeDelta = {900, 700};
    adjuster._smallRatioSizeScale = {0.9f, 0.9f, 1};
    w.Start();
    EXPECT_EQ(element.LocalScale(), glm::vec3(1));
    w.camera->SetScreenSize({1440, 1080});
    EXPECT_EQ(element.LocalScale(), glm::vec3(0.9f, 0.9f, 1));
    // Going wide again must bring back the authored scale of 1, so the override may not be the
    // only value the adjuster still knows.
    w.camera->SetScreenSize({2520, 1080});
    EXPECT_EQ(element.LocalScale(), glm::vec3(1));
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(900, 700));
}

}  // namespace

namespace leveltest {
namespace {

constexpr glm::vec3 kWideHome{-8, -2, 0};
constexpr glm::vec3 kNarrowHome{-6, -2, 0};
// Lies away from both homes, so an item's position shows whether it rests on the target or at a
// home, and at which one.
constexpr glm::vec3 kTarget{2, -1, 0};

// A level whose first item sits at the left edge on wide screens and further in on narrow ones, with
// a decoration that moves the same way.
struct FittedLevel : DragFixture {
    game::LevelActions::ActionTypes::DragToTarget* item = nullptr;
    engine::Object* decoration = nullptr;

    explicit FittedLevel(glm::vec2 screen) {
        camera->SetScreenSize(screen);
        item = &AddDrag(0, kWideHome, {kTarget});
        AddDrag(1, {0, -3, 0}, {{3, -1, 0}});
        Adjust(item->Owner(), kNarrowHome);
        decoration = &root->CreateChild("Apple");
        decoration->SetLocalPosition({8, 0.5f, 0});
        Adjust(*decoration, {6, 0.5f, 0});
    }
    // Gives the object a narrow place and lists its adjuster with the controller. The wide place
    // is not passed in: it is the position the object already has, so the object must be placed
    // before the level starts.
    void Adjust(engine::Object& object, glm::vec3 narrow) {
        auto& adjuster = object.AddComponent<PositionAdjuster>();
        adjuster._smallRatioLocalPosition = narrow;
        controller->_positionAdjusters.push_back(engine::HandleOf(adjuster));
    }
};

TEST(PositionAdjuster, OnANarrowScreenTheItemStartsFurtherInAndGoesHomeThere) {
    FittedLevel f({1440, 1080});
    f.Start();
    EXPECT_EQ(f.item->Owner().Position(), kNarrowHome);
    // The missed item has to return to the narrow home at x = -6. A home remembered from the
    // authored position would send it to x = -8, further out than this screen's layout wants.
    f.DropAt(*f.item, {-3, 3, 0});  // a miss
    EXPECT_EQ(f.item->Owner().Position(), kNarrowHome);
}

TEST(PositionAdjuster, AResizeMovesWhatIsAtRestAndLeavesWhatThePlayerMoved) {
    FittedLevel f({1920, 1080});
    f.Start();
    EXPECT_EQ(f.item->Owner().Position(), kWideHome);

    // The item has not been dragged yet, so the resize moves it together with its home.
    f.camera->SetScreenSize({1440, 1080});
    EXPECT_EQ(f.item->Owner().Position(), kNarrowHome);
    EXPECT_EQ(f.decoration->LocalPosition(), glm::vec3(6, 0.5f, 0));
    f.DropAt(*f.item, {-3, 3, 0});  // a miss goes to the home of the new shape
    EXPECT_EQ(f.item->Owner().Position(), kNarrowHome);

    f.DropAt(*f.item, kTarget);
    ASSERT_TRUE(f.item->IsCompleted());
    // The level goes wide again with the item already placed. Only the decoration returns, from x
    // = 6 to x = 8; moving the item as well would take it off its target after the step was
    // completed.
    f.camera->SetScreenSize({1920, 1080});
    EXPECT_EQ(f.item->Owner().Position(), kTarget) << "a placed item stays on its target";
    EXPECT_EQ(f.decoration->LocalPosition(), glm::vec3(8, 0.5f, 0));
}

}  // namespace
}  // namespace leveltest
