// A panel's dim over the whole canvas darkens what lies around the picture too, when it says it veils the
// surround: the screen is dimmed to its edges, not just the picture in its middle.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Backdrop.h"
#include "engine/render/RenderFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Rgba8;

std::string Describe(Rgba8 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// A 40x120 screen with the 40x40 picture in its middle, a green backdrop reaching the screen's edges and
// a dim of half-transparent black over the whole canvas.
struct VeiledStage {
    rendertest::RenderWorld w{{40, 120}};
    engine::ui::Image* dim = nullptr;

    VeiledStage() {
        w.backend->SetPictureRect({0, 40, 40, 80});
        w.camera->SetScreenSize({40, 40});
        w.camera->SetOrthographicSize(20.0f);
        // 100 pixels a unit: scaled up so that it shows one of its pixels a screen pixel.
        auto& green = w.AddSprite("Backdrop", rendertest::SolidSprite(40, 40, {0, 200, 0, 255}));
        green.Owner().SetLocalScale({100, 100, 1});
        auto& backdrop = green.Owner().AddComponent<engine::Backdrop>();
        backdrop.repeatTop = backdrop.repeatBottom = 10;

        engine::Object& canvas = w.world.ActiveScene().CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        engine::Object& veil = w.world.ActiveScene().CreateObject("Dim", &canvas);
        auto& rect = veil.AddComponent<engine::ui::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        dim = &veil.AddComponent<engine::ui::Image>();
        dim->color = {0, 0, 0, 0.5f};
    }
};

TEST(SurroundVeil, ADimThatVeilsTheSurroundDarkensTheScreenToItsEdges) {
    VeiledStage s;
    s.dim->veilsSurround = true;
    const engine::Image frame = s.w.Frame();
    const Rgba8 inPicture = frame.At(20, 60);
    EXPECT_EQ(Describe(inPicture), "0,100,0");
    EXPECT_EQ(Describe(frame.At(20, 5)), Describe(inPicture)) << "above the picture";
    EXPECT_EQ(Describe(frame.At(20, 115)), Describe(inPicture)) << "below it";
}

TEST(SurroundVeil, AnOrdinaryImageOrAHiddenVeilLeavesTheSurroundAsItIs) {
    VeiledStage s;
    EXPECT_EQ(Describe(s.w.Frame().At(20, 5)), "0,200,0") << "an image that does not veil the surround";
    s.dim->veilsSurround = true;
    s.dim->Owner().SetActive(false);
    EXPECT_EQ(Describe(s.w.Frame().At(20, 5)), "0,200,0") << "a veil switched off";
    s.dim->Owner().SetActive(true);
    s.dim->color.a = 0.0f;
    EXPECT_EQ(Describe(s.w.Frame().At(20, 5)), "0,200,0") << "a veil faded out";
}

}  // namespace
