// The scale pictures are drawn at follows the window's picture: chosen at start, chosen again when the
// window changes size. Headless runs keep 1 unless the options ask for another.
#include <gtest/gtest.h>

#include "engine/platform/App.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/PictureScale.h"

namespace {

using engine::App;
using engine::AppOptions;

// A window without one: a headless backend that says it is not.
class WindowStandIn : public engine::HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;
    bool IsHeadless() const override { return false; }
};

struct ScreenCase {
    const char* name;
    glm::ivec2 screen;
    float scale;
};

std::ostream& operator<<(std::ostream& os, const ScreenCase& c) {
    return os << c.name;
}

AppOptions NoFrames() {
    AppOptions o;
    o.headless = true;
    return o;
}

class WindowPictureScale : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(WindowPictureScale, IsChosenFromThePictureAtStartAndAfterAResize) {
    const ScreenCase& c = GetParam();
    {
        auto backend = std::make_shared<WindowStandIn>(c.screen);
        App app(NoFrames(), backend);
        app.SetAspectRange({4.0f / 3.0f, 7.0f / 3.0f});
        ASSERT_FALSE(app.Start().has_value());
        EXPECT_FLOAT_EQ(engine::PictureScale(), c.scale) << "at start";
    }
    EXPECT_EQ(engine::PictureScale(), 1.0f) << "the next run chooses its own";
    {
        auto backend = std::make_shared<WindowStandIn>(glm::ivec2{1920, 1080});
        App app(NoFrames(), backend);
        app.SetAspectRange({4.0f / 3.0f, 7.0f / 3.0f});
        ASSERT_FALSE(app.Start().has_value());
        ASSERT_EQ(engine::PictureScale(), 1.0f);
        backend->SetScreenSize(c.screen);
        app.Frame();
        EXPECT_FLOAT_EQ(engine::PictureScale(), c.scale) << "after a resize";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPictureScale,
    ::testing::Values(ScreenCase{"Window1280x720", {1280, 720}, 8 / 12.0f},
                      ScreenCase{"Window1366x768", {1366, 768}, 9 / 12.0f},  // 0.711 rounds up
                      ScreenCase{"FullHd", {1920, 1080}, 1.0f}, ScreenCase{"FourK", {3840, 2160}, 1.0f},
                      // Held upright, the picture keeps 4:3 at the phone's width: 1080 x 810.
                      ScreenCase{"TallPhone", {1080, 2340}, 9 / 12.0f},
                      ScreenCase{"TinyWindow", {160, 90}, 1 / 12.0f}));

// A scene that zooms the camera in shows the art larger: pictures loaded after it follow. One that
// zooms out does not make them coarser than the interface, which shows the art at its own view.
TEST(WindowPictureScale, FollowsACameraZoomedInButNotOneZoomedOut) {
    auto backend = std::make_shared<WindowStandIn>(glm::ivec2{1680, 720});
    App app(NoFrames(), backend);
    ASSERT_FALSE(app.Start().has_value());
    ASSERT_FLOAT_EQ(engine::PictureScale(), 8 / 12.0f);
    app.GetCamera().SetOrthographicSize(5.0f);  // 720 of 1000 art pixels: 0.72
    app.Frame();
    EXPECT_FLOAT_EQ(engine::PictureScale(), 9 / 12.0f);
    app.GetCamera().SetOrthographicSize(6.4f);
    app.Frame();
    EXPECT_FLOAT_EQ(engine::PictureScale(), 8 / 12.0f);
}

TEST(HeadlessPictureScale, StaysOneAtAnyScreenSizeUnlessTheOptionsSetOne) {
    {
        auto backend = std::make_shared<engine::HeadlessBackend>(glm::ivec2{640, 360});
        App app(NoFrames(), backend);
        ASSERT_FALSE(app.Start().has_value());
        EXPECT_EQ(engine::PictureScale(), 1.0f);
    }
    AppOptions half = NoFrames();
    half.pictureScale = 0.5f;
    for (bool window : {false, true}) {
        std::shared_ptr<engine::HeadlessBackend> backend =
            window ? std::make_shared<WindowStandIn>(glm::ivec2{640, 360})
                   : std::make_shared<engine::HeadlessBackend>(glm::ivec2{640, 360});
        App app(half, backend);
        ASSERT_FALSE(app.Start().has_value());
        EXPECT_EQ(engine::PictureScale(), 0.5f) << (window ? "window" : "headless");
        backend->SetScreenSize({1920, 1080});
        app.Frame();
        EXPECT_EQ(engine::PictureScale(), 0.5f) << (window ? "window" : "headless") << ", resized";
    }
    EXPECT_EQ(engine::PictureScale(), 1.0f);
}

}  // namespace
