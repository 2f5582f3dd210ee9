// The kitchen is drawn wider and taller than the 16:9 play area, so a wide phone (21:9) or a tablet
// (4:3) sees wall and table up to the edges of its screen, never the black behind the picture.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "support/GameShot.h"

namespace {

struct Shape {
    const char* name;
    glm::ivec2 size;
};

std::ostream& operator<<(std::ostream& os, const Shape& s) {
    return os << s.name;
}

// Pixels of the outermost rows and columns that show the clear colour (black) instead of the scene.
int BarePixelsOnTheBorder(const engine::Image& image) {
    const engine::Rgba8 black{0, 0, 0, 255};
    int bare = 0;
    for (int x = 0; x < image.width; ++x)
        bare += (image.At(x, 0) == black) + (image.At(x, image.height - 1) == black);
    for (int y = 0; y < image.height; ++y)
        bare += (image.At(0, y) == black) + (image.At(image.width - 1, y) == black);
    return bare;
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
    ::testing::Combine(::testing::Values(std::string("Level1"), std::string("Level2"), std::string("Level3")),
                       ::testing::Values(Shape{"Wide21by9", {2520, 1080}},
                                         Shape{"Tablet4by3", {1440, 1080}})),
    [](const auto& info) { return std::get<0>(info.param) + "_" + std::get<1>(info.param).name; });

}  // namespace
