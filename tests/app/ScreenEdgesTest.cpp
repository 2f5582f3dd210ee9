// The kitchen is drawn wider and taller than the 16:9 play area, so a wide phone (21:9) or a tablet
// (4:3) sees wall and table up to the edges of its screen, never the black behind the picture. A phone
// held upright sees the 4:3 picture in its middle and the kitchen's wall and table go on above and below
// it to the screen's edges.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "support/GameShot.h"
#include "support/LevelCatalogue.h"

namespace {

struct Shape {
    const char* name;
    glm::ivec2 size;
};

std::ostream& operator<<(std::ostream& os, const Shape& s) {
    return os << s.name;
}

// Pixels of the outermost rows and columns that show the black behind the picture instead of the scene,
// also under a panel's dim (black dimmed stays nearly black; the dimmed kitchen does not).
int BarePixelsOnTheBorder(const engine::Image& image) {
    auto bare = [](engine::Rgba8 p) { return p.r <= 24 && p.g <= 24 && p.b <= 24 ? 1 : 0; };
    int count = 0;
    for (int x = 0; x < image.width; ++x)
        count += bare(image.At(x, 0)) + bare(image.At(x, image.height - 1));
    for (int y = 0; y < image.height; ++y)
        count += bare(image.At(0, y)) + bare(image.At(image.width - 1, y));
    return count;
}

class LevelOnScreen : public ::testing::TestWithParam<std::tuple<std::string, Shape>> {};

TEST_P(LevelOnScreen, TheSceneReachesEveryEdge) {
    const auto& [scene, shape] = GetParam();
    const testsupport::Shot shot = testsupport::GameShot({"--scene", scene, "--frames", "120"}, shape.size);
    ASSERT_EQ(shot.scene, scene) << "the level was not up yet";
    ASSERT_EQ(shot.image.width, shape.size.x);
    ASSERT_EQ(shot.image.height, shape.size.y);
    EXPECT_EQ(BarePixelsOnTheBorder(shot.image), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LevelOnScreen,
    ::testing::Combine(::testing::ValuesIn(testsupport::LevelsInOrder()),
                       ::testing::Values(Shape{"Wide21by9", {2520, 1080}}, Shape{"Tablet4by3", {1440, 1080}},
                                         Shape{"UprightPhone", {1080, 2340}})),
    [](const auto& info) { return std::get<0>(info.param) + "_" + std::get<1>(info.param).name; });

// What fills the upright phone's screen around the picture leaves the picture itself as a 4:3 screen of
// its width shows it.
TEST(UprightPhone, ShowsInItsMiddleThePictureOfA4by3ScreenOfItsWidth) {
    const std::vector<std::string> command{"--seed", "1", "--scene", "Level2", "--frames", "120"};
    const testsupport::Shot upright = testsupport::GameShot(command, {1080, 2340});
    const testsupport::Shot tablet = testsupport::GameShot(command, {1080, 810});
    ASSERT_EQ(upright.image.height, 2340);
    ASSERT_EQ(tablet.image.height, 810);
    engine::Image middle(1080, 810);
    for (int y = 0; y < 810; ++y)
        for (int x = 0; x < 1080; ++x)
            middle.At(x, y) = upright.image.At(x, y + (2340 - 810) / 2);
    EXPECT_LT(engine::DifferingPixelShare(middle, tablet.image, 2), 0.001);
    EXPECT_EQ(BarePixelsOnTheBorder(upright.image), 0);
}

}  // namespace
