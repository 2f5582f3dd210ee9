// The README's pictures show the game as it is now: each one is rendered again here with the command
// line the README gives and compared with the committed file, so a change of a level or of the
// interface that alters them fails until the pictures are renewed. After an intended change, write
// them with COOKING_UPDATE_PICTURES=1 and look at them before committing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/ImageFile.h"
#include "support/GameShot.h"

namespace {

const std::string kImages = COOKING_DEFAULT_CONTENT_DIR "/../docs/images/";
const std::string kReadme = COOKING_DEFAULT_CONTENT_DIR "/../README.md";

struct Picture {
    const char* file;
    const char* scene;
    int frame;  // the level's solution plays up to this frame
};

std::ostream& operator<<(std::ostream& os, const Picture& p) {
    return os << p.file;
}

// The remote configuration is ready at once, so a level is up 30 frames after the start.
const Picture kPictures[] = {
    {"level1.png", "Level1", 390},  // yogurt on the salad, the kiwi on top, blueberries and mint to go
    {"level2.png", "Level2", 405},  // the batter poured into the buttered pan
    {"level3.png", "Level3", 350},  // the tomato going onto the half-built burger
    {"reward.png", "Level1", 750},  // the reward panel, the first coins flying
};

// The README's own command for the picture, with a fresh --data-dir added by the test.
std::vector<std::string> CommandOf(const Picture& p) {
    return {"--seed",         "1",
            "--scene",        p.scene,
            "--input-script", std::string(COOKING_DEFAULT_CONTENT_DIR) + "/scenes/" + p.scene + ".solution",
            "--frames",       std::to_string(p.frame)};
}

class ReadmePicture : public ::testing::TestWithParam<Picture> {};

TEST_P(ReadmePicture, MatchesTheGameAsItRuns) {
    const Picture& p = GetParam();
    const engine::Image frame = testsupport::GameShot(CommandOf(p)).image;
    const std::string file = kImages + p.file;
    if (std::getenv("COOKING_UPDATE_PICTURES")) {
        engine::SavePng(frame, file);
        GTEST_SKIP() << "written to " << file;
    }
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    // Small rounding differences between builds are allowed; a moved, missing or changed sprite is not.
    EXPECT_LT(engine::DifferingPixelShare(frame, engine::LoadImageFile(file), 6), 0.002)
        << "docs/images/" << p.file << " no longer shows the game: renew it with COOKING_UPDATE_PICTURES=1";
}

// The pictures this test keeps fresh are the ones the README shows, each with the frame it is taken at.
TEST_P(ReadmePicture, IsShownInTheReadmeWithItsCommand) {
    const Picture& p = GetParam();
    std::ifstream in(kReadme);
    std::stringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    EXPECT_NE(readme.find(std::string("(docs/images/") + p.file + ")"), std::string::npos);
    const std::string command = std::string("--scene ") + p.scene + " --input-script content/scenes/" +
                                p.scene + ".solution --frames " + std::to_string(p.frame) +
                                " --screenshot docs/images/" + p.file;
    EXPECT_NE(readme.find(command), std::string::npos) << "the README does not give: " << command;
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmePicture, ::testing::ValuesIn(kPictures), [](const auto& info) {
    return std::filesystem::path(info.param.file).stem().string();
});

}  // namespace
