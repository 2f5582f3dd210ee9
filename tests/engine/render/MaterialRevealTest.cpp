/*
 * Draws sprites through a material and counts pixels to pin down how one float cuts a picture off
 * from the left, after first checking the material's own store of named floats and its reading
 * from JSON. The drawing tests share a scene in which the sprite exactly fills the screen, so a
 * share of the picture equals the same share of the columns. The scene and its renderer hold one
 * material between them: a test sets a value on it, then asks for a new frame to see the effect.
 */
#include <gtest/gtest.h>

#include "engine/core/JsonCodec.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFixture.h"
#include "support/ParamNames.h"

namespace {

using engine::Material;
using engine::Rgba8;

TEST(MaterialTest, FloatsAreNamedAndUnsetOnesReadZero) {
    Material m(engine::Shaders::Reveal, "wipe");
    EXPECT_EQ(m.Shader(), "Reveal");
    EXPECT_EQ(m.Name(), "wipe");
    EXPECT_FALSE(m.HasFloat("_RevealAmount"));
    EXPECT_EQ(m.GetFloat("_RevealAmount"), 0.0f);
    // Quarters and halves are exact in binary, so these values can be compared with plain
    // equality.
    m.SetFloat("_RevealAmount", 0.25f);
    m.SetFloat("_Other", -2);
    EXPECT_TRUE(m.HasFloat("_RevealAmount"));
    EXPECT_EQ(m.GetFloat("_RevealAmount"), 0.25f);
    EXPECT_EQ(m.GetFloat("_Other"), -2.0f);
    EXPECT_EQ(Material().Shader(), "Sprites/Default");
    EXPECT_TRUE(engine::Shaders::IsBuiltIn("Reveal"));
    EXPECT_FALSE(engine::Shaders::IsBuiltIn("Sparkle"));
}

TEST(MaterialTest, ReadsFromAMaterialFile) {
    Material m;
    engine::FromJson(engine::Json::parse(R"({"shader": "Reveal", "floats": {"_RevealAmount": 0.75}})"), m);
    EXPECT_EQ(m.Shader(), "Reveal");
    EXPECT_EQ(m.GetFloat("_RevealAmount"), 0.75f);
}

// A 400x100 pixel sprite filling a 400x100 screen (camera: 100 pixels per unit), drawn red over black.
struct RevealScene {
    rendertest::RenderWorld w{{400, 100}};
    std::shared_ptr<Material> material = std::make_shared<Material>(engine::Shaders::Reveal);
    // Not owned: it points at the component made in the world above and must not outlive it.
    engine::SpriteRenderer* renderer;

    RevealScene() {
        // Half the view's height in units: 1 unit over 100 pixels, so the 400 pixel width spans 4
        // units.
        w.camera->SetOrthographicSize(0.5f);
        w.backend->Renderer().SetFilter(engine::TextureFilter::Nearest);
        renderer = &w.AddSprite("area", rendertest::SolidSprite(400, 100, {255, 0, 0, 255}));
        renderer->SetMaterial(material);
    }
    // How many columns of the middle row are red.
    int RedColumns() {
        // Each call draws a new frame, so a count reflects the material as it is at that moment.
        engine::Image img = w.Frame();
        int red = 0;
        for (int x = 0; x < img.width; ++x)
            red += img.At(x, 50) == Rgba8{255, 0, 0, 255};
        return red;
    }
    bool ColumnRed(const engine::Image& img, int x) { return img.At(x, 50) == Rgba8{255, 0, 0, 255}; }
};

struct RevealCase {
    float amount;
    int redColumns;
};

void PrintTo(const RevealCase& c, std::ostream* os) {
    *os << "amount " << c.amount;
}

class RevealAmount : public ::testing::TestWithParam<RevealCase> {};

TEST_P(RevealAmount, ShowsThatShareOfThePictureFromTheLeft) {
    RevealScene s;
    s.material->SetFloat("_RevealAmount", GetParam().amount);
    engine::Image img = s.w.Frame();
    int red = 0;
    for (int x = 0; x < img.width; ++x)
        red += s.ColumnRed(img, x);
    EXPECT_EQ(red, GetParam().redColumns);
    // What shows is the left part, not a squeezed whole.
    if (red > 0) {
        EXPECT_TRUE(s.ColumnRed(img, 0));
    }
    // At full width the last column is rightly red, so it is checked only when something was cut
    // off.
    if (red < img.width) {
        EXPECT_FALSE(s.ColumnRed(img, img.width - 1));
    }
}

// Amounts outside 0 to 1 act as the nearest end (-3 shows nothing, 7 all 400 columns), and one
// that is not a number shows nothing.
INSTANTIATE_TEST_SUITE_P(Amounts, RevealAmount,
                         ::testing::Values(RevealCase{0.0f, 0}, RevealCase{0.5f, 200}, RevealCase{1.0f, 400},
                                           RevealCase{0.25f, 100}, RevealCase{-3.0f, 0},
                                           RevealCase{7.0f, 400}, RevealCase{NAN, 0}),
                         testsupport::PrintedName());

TEST(RevealShader, CutsTheTextureRatherThanSqueezingIt) {
    // Left half green, right half blue: at 0.5 only green shows, all of it.
    RevealScene s;
    auto tex = std::make_shared<engine::Texture>(2, 1);
    tex->SetPixels({{0, 255, 0, 255}, {0, 0, 255, 255}});
    s.renderer->SetSprite(
        std::make_shared<engine::Sprite>(tex, engine::PixelRect{0, 0, 2, 1}, glm::vec2{0.5f, 0.5f}, 0.5f));
    // At 100 pixels a unit this covers all 400 columns and the middle 50 rows, so row 50 still
    // crosses it.
    s.renderer->Owner().SetLocalScale({1, 0.25f, 1});  // 4 x 2 units, squashed to 4 x 0.5
    s.material->SetFloat("_RevealAmount", 0.5f);
    engine::Image img = s.w.Frame();
    EXPECT_EQ(img.At(10, 50), (Rgba8{0, 255, 0, 255}));
    // The telling pixel: the cut falls at column 200, while a whole picture squeezed into that
    // half would turn blue from column 100.
    EXPECT_EQ(img.At(190, 50), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(img.At(210, 50), (Rgba8{0, 0, 0, 255}));
}

TEST(RevealShader, ChangingTheSharedMaterialChangesEveryFrameAfter) {
    RevealScene s;
    EXPECT_EQ(s.RedColumns(), 0);  // never set: nothing shows
    s.material->SetFloat("_RevealAmount", 0.5f);
    EXPECT_EQ(s.RedColumns(), 200);
    s.material->SetFloat("_RevealAmount", 1.0f);
    EXPECT_EQ(s.RedColumns(), 400);
}

TEST(RevealShader, DefaultAndUnknownShadersIgnoreTheRevealAmount) {
    RevealScene s;
    // Zero would hide everything under the reveal shader, so a full 400 columns proves the value
    // is not used.
    s.material->SetFloat("_RevealAmount", 0.0f);
    s.material->SetShader(engine::Shaders::Sprite);
    EXPECT_EQ(s.RedColumns(), 400);
    s.material->SetShader("Sparkle");
    EXPECT_EQ(s.RedColumns(), 400);
    s.renderer->SetMaterial(nullptr);
    EXPECT_EQ(s.RedColumns(), 400);
}

}  // namespace
