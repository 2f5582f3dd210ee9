// The engine's own asset loaders: sprites (with sidecar sheets), textures, materials, sound clips and
// animator controllers, read through one catalogue as scene files name them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/objects/World.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/Assets.h"
#include "support/TempFolder.h"

namespace {

const std::string kTwoColours = COOKING_TEST_DATA_DIR "/render/two_colours.svg";  // 40x20: red | blue on top

// Gives each test its own content folder, world and catalogue. The member order matters: the
// catalogue is constructed from the other two, so it has to come last, and it is then also
// destroyed first.
class EngineAssets : public testing::Test {
protected:
    testsupport::TempFolder folder;
    engine::World world;
    engine::Assets assets{world, folder.Path()};

    // Runs before each test body, so "sprites/two.svg" can be loaded without further preparation.
    // It has no sidecar until a test writes one.
    void SetUp() override { Copy(kTwoColours, "sprites/two.svg"); }

    // The source is a full path and the target is relative to the content folder. Missing folders
    // are created and an existing file is replaced, so tests may copy in any order.
    void Copy(const std::string& from, const std::string& to) {
        std::filesystem::create_directories((folder.Path() / to).parent_path());
        std::filesystem::copy_file(from, folder.Path() / to,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Loads an asset for its error alone and returns the message. Only ContentError is caught;
    // another exception type would end the test as a failure.
    template <class T>
    std::string ProblemsOf(const std::string& id) {
        try {
            assets.Load<T>(id);
        } catch (const engine::ContentError& e) {
            return e.what();
        }
        // Matches none of the expected texts, so a load that wrongly succeeds fails its case and
        // shows this in the output.
        return "(no problem)";
    }
};

// Pins the defaults of a picture without a sidecar: the whole picture, pivot in the middle, 100
// pixels per unit.
TEST_F(EngineAssets, APictureIsACentredSpriteAtAHundredPixelsPerUnit) {
    auto sprite = assets.Load<engine::Sprite>("sprites/two.svg");
    EXPECT_EQ(sprite->Rect(), (engine::PixelRect{0, 0, 40, 20}));
    EXPECT_EQ(sprite->Pivot(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->PixelsPerUnit(), 100.0f);
    // 40 / 100 = 0.4 wide and 20 / 100 = 0.2 high.
    EXPECT_EQ(sprite->WorldSize(), glm::vec2(0.4f, 0.2f));
    EXPECT_EQ(sprite->Name(), "two");
    // The texture is the catalogue's, shared with whoever else draws from the picture.
    EXPECT_EQ(sprite->GetTexture(), assets.Load<engine::Texture>("sprites/two.svg"));
    // Both spellings must give the same sprite object, so the path has to be normalised before the
    // catalogue looks it up.
    EXPECT_EQ(sprite, assets.Load<engine::Sprite>("sprites/./two.svg"));
}

// The sidecar's name is the picture's full name plus ".sprite.json". It is written before the
// first load, since the catalogue keeps what it has loaded.
TEST_F(EngineAssets, ASidecarSetsThePivotAndCutsNamedSpritesFromOnePicture) {
    folder.Write("sprites/two.svg.sprite.json", R"({
        "pivot": [0.5, 0], "pixelsPerUnit": 20,
        "sprites": {"red": {"x": 0, "y": 0, "width": 20, "height": 20},
                    "blue": {"x": 20, "y": 0, "width": 20, "height": 10, "pivot": [0, 1], "pixelsPerUnit": 10}}})");
    auto whole = assets.Load<engine::Sprite>("sprites/two.svg");
    EXPECT_EQ(whole->Pivot(), glm::vec2(0.5f, 0.0f));
    // 20 pixels per unit now: 40 / 20 = 2 and 20 / 20 = 1.
    EXPECT_EQ(whole->WorldSize(), glm::vec2(2.0f, 1.0f));

    auto red = assets.Load<engine::Sprite>("sprites/two.svg#red");
    auto blue = assets.Load<engine::Sprite>("sprites/two.svg#blue");
    EXPECT_EQ(red->Name(), "red");
    EXPECT_EQ(red->Pivot(), glm::vec2(0.5f, 0.0f));  // the sheet's
    // Red gives neither a pivot nor a scale, so both come from the top level of the sheet.
    EXPECT_EQ(red->PixelsPerUnit(), 20.0f);
    EXPECT_EQ(blue->Pivot(), glm::vec2(0.0f, 1.0f));  // its own
    // Blue's own scale of 10 applies: 20 / 10 = 2 and 10 / 10 = 1.
    EXPECT_EQ(blue->WorldSize(), glm::vec2(2.0f, 1.0f));
    // Sheets count from the top; the blue band is the upper half of the right side, rows 10..19 of the
    // texture counted from the bottom.
    EXPECT_EQ(blue->Rect(), (engine::PixelRect{20, 10, 20, 10}));
    const engine::Texture& texture = *blue->GetTexture();
    // Five pixels in from the corner, at (25, 15) for blue and (5, 5) for red, keeps the samples
    // clear of blended edges. With the flip missing, blue would be read from the lower half.
    EXPECT_EQ(texture.GetPixel(blue->Rect().x + 5, blue->Rect().y + 5), (engine::Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(texture.GetPixel(red->Rect().x + 5, red->Rect().y + 5), (engine::Rgba8{255, 0, 0, 255}));
    // One texture for the picture and all of its sprites.
    EXPECT_EQ(red->GetTexture(), blue->GetTexture());
    EXPECT_EQ(red->GetTexture(), whole->GetTexture());
}

// Writes all the faulty files first, then runs each load and looks for its message. The texts
// begin with the file that is really at fault, which for a bad sheet is the sidecar and not the
// picture that was asked for.
TEST_F(EngineAssets, ProblemsNameTheFileAndWhatIsWrong) {
    // Three faults in one sheet: a scale of 0, a rectangle that ends at 30 + 20 = 50 in a picture
    // 40 wide, and an unknown key. Two rows below look for different ones among them.
    folder.Write("sheets/a.svg.sprite.json",
                 R"({"pixelsPerUnit": 0, "sprites": {"wide": {"x": 30, "y": 0, "width": 20, "height": 5}},
                     "pivots": [0, 0]})");
    Copy(kTwoColours, "sheets/a.svg");
    // The same rectangle as the only fault, to show its message and that it also fails the picture
    // loaded as a whole.
    folder.Write("sheets/b.svg.sprite.json",
                 R"({"sprites": {"wide": {"x": 30, "y": 0, "width": 20, "height": 5}}})");
    Copy(kTwoColours, "sheets/b.svg");
    // A correct sheet, so asking for "lid" fails only because the name is missing. The message
    // then points to this sheet, where a picture without one is told that there is none.
    folder.Write("sheets/c.svg.sprite.json",
                 R"({"sprites": {"ok": {"x": 0, "y": 0, "width": 5, "height": 5}}})");
    Copy(kTwoColours, "sheets/c.svg");
    folder.Write("sprites/broken.svg", "<svg nonsense");
    folder.Write("materials/Odd.material.json", R"({"shader": "Sparkle"})");
    // Here the key is "float", while the valid material further down uses "floats".
    folder.Write("materials/Typo.material.json", R"({"shader": "Reveal", "float": {}})");
    folder.Write("sounds/noise.wav", "not a sound at all");

    // Holds the load as a function, because each row asks for a different asset type and the work
    // should happen in the loop, where the result is compared.
    struct Case {
        std::function<std::string()> load;
        std::string expected;
    };
    const Case cases[] = {
        {[&] { return ProblemsOf<engine::Sprite>("sprites/none.svg"); }, "sprites/none.svg: no such file"},
        {[&] { return ProblemsOf<engine::Sprite>("sprites/broken.svg"); },
         "sprites/broken.svg: Cannot load image"},
        {[&] { return ProblemsOf<engine::Sprite>("sprites/two.svg#lid"); },
         "sprites/two.svg: no sprite 'lid': there is no sprites/two.svg.sprite.json to name it"},
        {[&] { return ProblemsOf<engine::Sprite>("sheets/c.svg#lid"); },
         "sheets/c.svg: no sprite 'lid' in sheets/c.svg.sprite.json"},
        {[&] { return ProblemsOf<engine::Sprite>("sheets/a.svg"); },
         "sheets/a.svg.sprite.json: field 'pixelsPerUnit': must be above 0"},
        {[&] { return ProblemsOf<engine::Sprite>("sheets/a.svg#wide"); },
         "sheets/a.svg.sprite.json: field 'pivots': unknown field"},
        {[&] { return ProblemsOf<engine::Sprite>("sheets/b.svg#wide"); },
         "sheets/b.svg.sprite.json: field 'sprites.wide': the rectangle runs outside the picture (40x20 px)"},
        // A broken rectangle fails every sprite of the picture, so the validator sees it too.
        {[&] { return ProblemsOf<engine::Sprite>("sheets/b.svg"); }, "runs outside the picture"},
        {[&] { return ProblemsOf<engine::Material>("materials/Odd.material.json"); },
         "materials/Odd.material.json: field 'shader': unknown shader \"Sparkle\""},
        {[&] { return ProblemsOf<engine::Material>("materials/Typo.material.json"); },
         "materials/Typo.material.json: field 'float': unknown field"},
        {[&] { return ProblemsOf<engine::AudioClip>("sounds/noise.wav"); },
         "sounds/noise.wav: not a WAV file"},
        {[&] { return ProblemsOf<engine::AudioClip>("sounds/none.ogg"); }, "sounds/none.ogg: no such file"},
        {[&] { return ProblemsOf<engine::Material>("materials/Odd.material.json#x"); }, "'#x' names nothing"},
    };
    for (const Case& c : cases) {
        std::string text = c.load();
        EXPECT_NE(text.find(c.expected), std::string::npos)
            << "expected: " << c.expected << "\n got: " << text;
    }
}

// The catalogue hands out one shared material and not a copy, so a value changed through one
// holder shows up for the others.
TEST_F(EngineAssets, AMaterialIsSharedByEveryoneWhoNamesIt) {
    folder.Write("materials/Reveal.material.json",
                 R"({"shader": "Reveal", "floats": {"_RevealAmount": 0.25}})");
    auto material = assets.Load<engine::Material>("materials/Reveal.material.json");
    EXPECT_EQ(material->Shader(), engine::Shaders::Reveal);
    EXPECT_EQ(material->GetFloat(engine::Shaders::RevealAmount), 0.25f);
    // The whole ".material.json" ending is dropped from the name, not just the last extension.
    EXPECT_EQ(material->Name(), "Reveal");
    material->SetFloat(engine::Shaders::RevealAmount, 1.0f);
    // Loading again must give the changed 1.0 and not the 0.25 that is still in the file.
    EXPECT_EQ(assets.Load<engine::Material>("materials/Reveal.material.json")
                  ->GetFloat(engine::Shaders::RevealAmount),
              1.0f);
}

// The name is the file name without its extension, and the path is the full path inside the
// content folder.
TEST_F(EngineAssets, AClipKnowsItsLengthAndItsFile) {
    Copy(COOKING_DEFAULT_CONTENT_DIR "/sounds/pop.wav", "sounds/pop.wav");
    auto clip = assets.Load<engine::AudioClip>("sounds/pop.wav");
    EXPECT_EQ(clip->Name(), "pop");
    EXPECT_EQ(clip->Path(), (folder.Path() / "sounds/pop.wav").string());
    // Measured against the same sound loaded directly, so the test needs no fixed length that
    // would change with the file.
    EXPECT_DOUBLE_EQ(clip->Length(),
                     engine::AudioClip::Load(COOKING_DEFAULT_CONTENT_DIR "/sounds/pop.wav")->Length());
    // Without this, two clips that both report 0 would pass the comparison above.
    EXPECT_GT(clip->Length(), 0.0);
}

// Sprite names inside an animator file are looked up in the same catalogue, so the frames hold the
// very objects that a direct load returns.
TEST_F(EngineAssets, AnAnimatorResolvesItsSpritesThroughTheCatalogue) {
    folder.Write("sprites/two.svg.sprite.json",
                 R"({"sprites": {"red": {"x": 0, "y": 0, "width": 20, "height": 20}}})");
    folder.Write("anim/Blink.animator.json",
                 R"({"states": [{"name": "Blink", "clip": {"loop": true, "tracks": [
        {"sprite": [{"time": 0, "sprite": "sprites/two.svg#red"}, {"time": 0.5, "sprite": "sprites/two.svg"}]}]}}]})");
    auto controller = assets.Load<engine::AnimatorController>("anim/Blink.animator.json");
    const auto& frames = controller->States().at(0).tracks.at(0).sprite;
    // Has to stop the test when it fails, since both frames are read by index below.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].sprite, assets.Load<engine::Sprite>("sprites/two.svg#red"));
    EXPECT_EQ(frames[1].sprite, assets.Load<engine::Sprite>("sprites/two.svg"));
    // The clip gives no length, so the time of its last key, 0.5, is expected.
    EXPECT_EQ(controller->States()[0].clipLength, 0.5f);

    // The inner failure must come through with both places named: the field path inside the
    // animator file, and then the picture that could not be found.
    folder.Write("anim/Lost.animator.json", R"({"states": [{"name": "A", "clip": {"tracks": [
        {"sprite": [{"time": 0, "sprite": "sprites/gone.svg"}]}]}}]})");
    std::string text = ProblemsOf<engine::AnimatorController>("anim/Lost.animator.json");
    EXPECT_NE(
        text.find(
            "anim/Lost.animator.json: field 'states[0].clip.tracks[0].sprite[0].sprite': unknown sprite "
            "\"sprites/gone.svg\": cannot load asset 'sprites/gone.svg' (sprites/gone.svg: no such file"),
        std::string::npos)
        << text;
    // "loop" is valid inside a clip but not at the top level, so the same word is refused here.
    folder.Write("anim/Bad.animator.json", R"({"states": [], "loop": true})");
    EXPECT_NE(
        ProblemsOf<engine::AnimatorController>("anim/Bad.animator.json").find("field 'loop': unknown field"),
        std::string::npos);
}

}  // namespace
