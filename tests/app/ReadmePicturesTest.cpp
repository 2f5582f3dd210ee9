// The README's pictures, and those of docs/levels.md, show the game as it is now: each one is rendered
// again here with the command line the document gives and compared with the committed file, so a
// change of a level or of the interface that alters them fails until the pictures are renewed. After an
// intended change, write them with COOKING_UPDATE_PICTURES=1 and look at them before committing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/ImageFile.h"
#include "support/GameShot.h"

namespace {

const std::string kDocs = COOKING_DEFAULT_CONTENT_DIR "/../";

struct Picture {
    const char* file;
    const char* scene;
    int frame;                          // the level's solution plays up to this frame
    const char* doc = "README.md";      // where the picture is shown with its command
    bool solution = true;               // false: nobody plays, the picture is of the level's start
    const char* progressBar = nullptr;  // the remote configuration's bar kind, when not the default
    const char* shows = nullptr;        // an object the caption promises, active in that frame
};

std::ostream& operator<<(std::ostream& os, const Picture& p) {
    return os << p.file;
}

// The remote configuration is ready at once, so a level is up 30 frames after the start. A level's
// picture is one line here, one row of the README's table and one line of its commands.
const Picture kPictures[] = {
    {"level1.png", "Level1", 390},  // yogurt on the salad, the kiwi on top, blueberries and mint to go
    {"level2.png", "Level2", 405},  // the batter poured into the buttered pan
    {"level3.png", "Level3", 350},  // the tomato going onto the half-built burger
    {"level4.png", "Level4", 400},  // the smoothie poured from the blender's jug into the glass
    {"level5.png", "Level5", 200},  // the sauce half spread over the pizza base
    {"level6.png", "Level6", 400},  // the cupcakes in the oven while its button is held
    {"level7.png", "Level7", 500},  // the lattice laid over the apples, the glaze to go
    {"level8.png", "Level8", 500},  // the spatula carrying the sugared cookies into the jar
    // The reward panel up, its two buttons waiting: the solution takes the coins a moment later.
    {"reward.png", "Level1", 795, "README.md", true, nullptr, "UI/Congratulation/Root/Window/RewardButton"},
    // The burger's second stage under each kind of bar, and the fruit salad's first page, open by itself.
    {"progress-star-per-tier.png", "Level3", 350, "docs/levels.md", true, "StarPerTier"},
    {"progress-mark-per-tier.png", "Level3", 350, "docs/levels.md", true, "MarkPerTier"},
    {"progress-single-star.png", "Level3", 350, "docs/levels.md", true, "SingleStar"},
    {"recipe-page.png", "Level1", 90, "docs/levels.md", false, nullptr, "UI/Recipes/Page1"},
};

std::string RemoteConfigOf(const Picture& p) {
    return std::string("{\"ProgressBarType\": \"") + p.progressBar + "\"}";
}

// The document's own command for the picture, with a fresh --data-dir added by the test.
std::vector<std::string> CommandOf(const Picture& p) {
    std::vector<std::string> args{"--seed", "1", "--scene", p.scene};
    if (p.solution) {
        args.push_back("--input-script");
        args.push_back(std::string(COOKING_DEFAULT_CONTENT_DIR) + "/scenes/" + p.scene + ".solution");
    }
    args.push_back("--frames");
    args.push_back(std::to_string(p.frame));
    return args;
}

class ReadmePicture : public ::testing::TestWithParam<Picture> {};

TEST_P(ReadmePicture, MatchesTheGameAsItRuns) {
    const Picture& p = GetParam();
    std::vector<testsupport::DataFile> files;
    if (p.progressBar) files.push_back({"remote-config.json", RemoteConfigOf(p)});
    const testsupport::Shot shot =
        testsupport::GameShot(CommandOf(p), {1280, 720}, files, p.shows ? p.shows : "");
    if (p.shows) {
        EXPECT_TRUE(shot.watchedActive) << p.file << " is to show " << p.shows << ", which is not up";
    }
    const engine::Image& frame = shot.image;
    const std::string file = kDocs + "docs/images/" + p.file;
    if (std::getenv("COOKING_UPDATE_PICTURES")) {
        engine::SavePng(frame, file);
        GTEST_SKIP() << "written to " << file;
    }
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    // Small rounding differences between builds are allowed; a moved, missing or changed sprite is not.
    EXPECT_LT(engine::DifferingPixelShare(frame, engine::LoadImageFile(file), 6), 0.002)
        << "docs/images/" << p.file << " no longer shows the game: renew it with COOKING_UPDATE_PICTURES=1";
}

// The pictures this test keeps fresh are the ones the documents show, each with the frame it is taken at.
TEST_P(ReadmePicture, IsShownInItsDocumentWithItsCommand) {
    const Picture& p = GetParam();
    std::ifstream in(kDocs + p.doc);
    std::stringstream text;
    text << in.rdbuf();
    const std::string doc = text.str();
    const std::string image = std::string(p.doc) == "README.md" ? "docs/images/" : "images/";
    EXPECT_NE(doc.find("(" + image + p.file + ")"), std::string::npos);
    std::string command = std::string("--scene ") + p.scene;
    if (p.solution) command += std::string(" --input-script content/scenes/") + p.scene + ".solution";
    command += " --frames " + std::to_string(p.frame) + " --screenshot docs/images/" + p.file;
    EXPECT_NE(doc.find(command), std::string::npos) << p.doc << " does not give: " << command;
    if (p.progressBar) {
        EXPECT_NE(doc.find("echo '" + RemoteConfigOf(p) +
                           "' > \"$d/remote-config.json\"; cooking-game --headless "
                           "--seed 1 --data-dir \"$d\" " +
                           command),
                  std::string::npos)
            << p.doc << " does not give the remote configuration of " << p.file;
    }
}

// Every picture the documents show from docs/images is one of the above: none goes stale unseen.
TEST(ReadmePictures, EveryPictureTheDocumentsShowIsRenderedHere) {
    struct Document {
        const char* file;
        const char* folder;  // how the document names docs/images
    };
    size_t shown = 0;
    for (const Document d : {Document{"README.md", "docs/images/"}, Document{"docs/levels.md", "images/"}}) {
        std::ifstream in(kDocs + d.file);
        std::stringstream text;
        text << in.rdbuf();
        const std::string doc = text.str();
        const std::string opening = std::string("](") + d.folder;
        for (size_t at = doc.find(opening); at != std::string::npos; at = doc.find(opening, at + 1)) {
            const size_t start = at + opening.size();
            const std::string file = doc.substr(start, doc.find(')', start) - start);
            ++shown;
            const bool rendered =
                std::any_of(std::begin(kPictures), std::end(kPictures),
                            [&](const Picture& p) { return file == p.file && d.file == std::string(p.doc); });
            EXPECT_TRUE(rendered) << d.file << " shows " << file << ", which no case here renders";
        }
    }
    EXPECT_EQ(shown, std::size(kPictures));
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmePicture, ::testing::ValuesIn(kPictures), [](const auto& info) {
    std::string name = std::filesystem::path(info.param.file).stem().string();
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

}  // namespace
