// An interface element gives the vertices of its last frame again while nothing they come from changed.
// After each kind of change, an element that has drawn before must give what the same element gives when
// it draws for the first time in the changed state.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/render/RenderFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/UiWorld.h"

namespace {

using engine::ui::FillMethod;
using engine::ui::Image;
using engine::ui::ImageType;
using engine::ui::Text;

// A picture of 64x32 pixels with two sprites side by side, an image of the left one at the lower left
// corner of a panel, and a label written from its upper left corner.
struct Elements : testing_support::UiWorld {
    // The sheet must be declared before the sprites, whose initialisers use it. Both sprites share
    // this texture, so swapping one for the other shows in the texture coordinates of the
    // vertices, which is where SameVertices looks.
    std::shared_ptr<engine::Texture> sheet = rendertest::SolidTexture(64, 32, {200, 120, 40, 255}, "sheet");
    std::shared_ptr<engine::Sprite> left =
        std::make_shared<engine::Sprite>(sheet, engine::PixelRect{0, 0, 32, 32});
    std::shared_ptr<engine::Sprite> right =
        std::make_shared<engine::Sprite>(sheet, engine::PixelRect{32, 0, 32, 32});
    engine::ui::RectTransform& panel = Element("Panel", {100, 50}, {400, 300});
    Image& image = Element("Image", {10, -20}, {120, 80}, &panel.Owner()).Owner().AddComponent<Image>();
    Text& label = Element("Label", {0, 200}, {600, 100}).Owner().AddComponent<Text>();

    Elements() {
        // Anchored to the panel's lower left corner, the image depends on the panel's size as well
        // as its position. Shrinking the panel from 400x300 to 100x60 about its centre moves that
        // corner 150 units right and 120 up; an image anchored to the centre would stay where it
        // was.
        image.Rect()->SetAnchorMin({0, 0});
        image.Rect()->SetAnchorMax({0, 0});
        image.SetSprite(left);
        label.SetText("Soup");
        label.alignment = engine::ui::TextAlignment::UpperLeft;
    }

    // Submits straight to a new list, the image before the label, so two results can be compared
    // item by item. What the elements remember stays with them between calls.
    engine::DrawList Draw() const {
        engine::DrawList list;
        image.Submit(list, {});
        label.Submit(list, {});
        return list;
    }
};

struct VertexCase {
    const char* what;
    std::function<void(Elements&)> change;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of VertexCase. A
// failing case is then printed by its description.
void PrintTo(const VertexCase& c, std::ostream* os) {
    *os << c.what;
}

// Compares the vertices bit for bit, with no tolerance. Textures and sorting keys are left out, so
// a change that touched just those would count as the same.
bool SameVertices(const engine::DrawList& a, const engine::DrawList& b) {
    if (a.Items().size() != b.Items().size()) return false;
    for (size_t i = 0; i < a.Items().size(); ++i) {
        const auto& va = a.Items()[i].vertices;
        const auto& vb = b.Items()[i].vertices;
        // The sizes are compared first so that memcmp cannot read past the shorter array. Empty
        // arrays skip it because data() may then be null, which memcmp must not be given.
        if (va.size() != vb.size() ||
            (!va.empty() && std::memcmp(va.data(), vb.data(), va.size() * sizeof(engine::Vertex)) != 0))
            return false;
    }
    return true;
}

class GraphicVertices : public ::testing::TestWithParam<VertexCase> {};

TEST_P(GraphicVertices, AfterTheChangeAreWhatAFirstDrawGives) {
    Elements drawn;
    const engine::DrawList before = drawn.Draw();
    // One item from the image and one from the label.
    ASSERT_EQ(before.Items().size(), 2u);
    EXPECT_TRUE(SameVertices(drawn.Draw(), before)) << "unchanged, the same vertices";

    GetParam().change(drawn);
    const engine::DrawList after = drawn.Draw();

    Elements first;  // the same elements, changed before they ever drew
    GetParam().change(first);
    const engine::DrawList expected = first.Draw();

    // Without this check a case that changes nothing visible would pass even if old vertices were
    // given again, since old and new would be equal.
    EXPECT_FALSE(SameVertices(expected, before)) << "the case must change the drawing: " << GetParam().what;
    EXPECT_TRUE(SameVertices(after, expected)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, GraphicVertices,
    ::testing::Values(
        VertexCase{"the image moved",
                   [](Elements& e) {
                       e.image.Rect()->SetAnchoredPosition({40, 0});
                   }},
        VertexCase{"its parent resized",
                   [](Elements& e) {
                       e.panel.SetSizeDelta({100, 60});
                   }},
        VertexCase{"its parent moved",
                   [](Elements& e) {
                       e.panel.SetAnchoredPosition({-300, 0});
                   }},
        VertexCase{"scaled",
                   [](Elements& e) {
                       e.image.Owner().SetLocalScale({2, 1, 1});
                   }},
        VertexCase{"turned",
                   [](Elements& e) {
                       e.image.Owner().SetLocalEulerAngles({0, 0, 30});
                   }},
        VertexCase{"another screen size",
                   [](Elements& e) {
                       // The canvas scale follows the screen height over the reference height, so
                       // it goes from 720/1080 to 1000/1080.
                       e.camera->SetScreenSize({1000, 1000});
                   }},
        VertexCase{"another canvas reference size",
                   [](Elements& e) {
                       // This is a plain field, written without any call that could announce the
                       // change, so the next draw has to notice it. The scale goes from 720/1080
                       // to 720/720.
                       e.canvas.referenceResolution = {1280, 720};
                   }},
        VertexCase{"another colour",
                   [](Elements& e) {
                       e.image.color = {1, 0, 0, 1};
                       e.label.color = {0, 1, 0, 0.5f};
                   }},
        VertexCase{"a tint",
                   [](Elements& e) {
                       e.image.SetTint({0.5f, 0.5f, 0.5f, 1});
                   }},
        VertexCase{"another part of the picture", [](Elements& e) { e.image.SetSprite(e.right); }},
        VertexCase{"a sprite shown over it", [](Elements& e) { e.image.SetOverrideSprite(e.right); }},
        VertexCase{"no sprite", [](Elements& e) { e.image.SetSprite(nullptr); }},
        VertexCase{"filled part way",
                   [](Elements& e) {
                       // A simple image ignores the fill amount, so the type has to be set too.
                       e.image.type = ImageType::Filled;
                       e.image.SetFillAmount(0.4f);
                   }},
        VertexCase{"filled another way",
                   [](Elements& e) {
                       e.image.type = ImageType::Filled;
                       e.image.SetFillAmount(0.4f);
                       e.image.fillMethod = FillMethod::Vertical;
                       // For a vertical fill, origin 1 is the top: 0.4 of the 80 unit height
                       // leaves the upper 32 units.
                       e.image.fillOrigin = 1;
                   }},
        VertexCase{"another text", [](Elements& e) { e.label.SetText("Pumpkin soup"); }},
        VertexCase{"text aligned otherwise",
                   [](Elements& e) { e.label.alignment = engine::ui::TextAlignment::LowerRight; }},
        VertexCase{"the label resized", [](Elements& e) {
                       // The label grows about its centre at height 200, so its upper left corner,
                       // where the text starts, goes from (-300, 250) to (-450, 350).
                       e.label.Rect()->SetSizeDelta({900, 300});
                   }}));

// A fill run down to nothing draws nothing, and up again draws.
TEST(GraphicVerticesFill, AnImageFilledToNothingDrawsNothingUntilFilledAgain) {
    Elements e;
    e.image.type = ImageType::Filled;
    EXPECT_EQ(e.Draw().Items().size(), 2u);
    e.image.SetFillAmount(0.0f);
    // The item left is the label's. The empty result must not be kept either, or the image would
    // stay away when filled again.
    EXPECT_EQ(e.Draw().Items().size(), 1u);
    e.image.SetFillAmount(1.0f);
    EXPECT_EQ(e.Draw().Items().size(), 2u);
}

}  // namespace
