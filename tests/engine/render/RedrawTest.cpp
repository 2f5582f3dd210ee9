// A frame that would show exactly the picture already on screen is not drawn again; any change that
// can be seen, and a window that lost or resized its picture, draws the next frame once.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/RenderFixture.h"
#include "support/ParamNames.h"

namespace {

using rendertest::RenderWorld;
using rendertest::SolidSprite;

// The change receives the world as well as the sprite already on screen, so one signature serves
// edits to the sprite, the render system and the backend.
struct RedrawCase {
    const char* what;
    std::function<void(RenderWorld&, engine::SpriteRenderer&)> change;
};

// GoogleTest finds this through the parameter's namespace and prints the label, since a
// std::function has no readable form of its own.
void PrintTo(const RedrawCase& c, std::ostream* os) {
    *os << c.what;
}

class Redraw : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(Redraw, AnIdleScreenIsDrawnOnceAndEachChangeOnceMore) {
    RenderWorld w;
    auto& sprite = w.AddSprite("s", SolidSprite(20, 20, {200, 40, 40, 255}, "s"));
    // With no earlier picture to match, the first frame has to be drawn; its count of 1 is the
    // base for the counts below.
    w.world.RunFrames(1);
    ASSERT_EQ(w.backend->FramesDrawn(), 1);
    ASSERT_TRUE(w.render->DrewLastFrame());
    w.world.RunFrames(5);
    EXPECT_EQ(w.backend->FramesDrawn(), 1) << "nothing changed";
    EXPECT_FALSE(w.render->DrewLastFrame());

    // Made between two frames, so the very next one has to notice it.
    GetParam().change(w, sprite);
    w.world.RunFrames(1);
    EXPECT_EQ(w.backend->FramesDrawn(), 2) << GetParam().what;
    EXPECT_TRUE(w.render->DrewLastFrame());
    // Five frames rather than one, to catch a change that stays marked as new: drawing each time
    // would bring the count to 7 instead of 2.
    w.world.RunFrames(5);
    EXPECT_EQ(w.backend->FramesDrawn(), 2) << "idle again after: " << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, Redraw,
    ::testing::Values(RedrawCase{"moved",
                                 [](RenderWorld&, engine::SpriteRenderer& s) {
                                     s.Owner().SetLocalPosition({1, 0, 0});
                                 }},
                      RedrawCase{"recoloured",
                                 [](RenderWorld&, engine::SpriteRenderer& s) {
                                     s.SetColor({1, 1, 1, 0.5f});
                                 }},
                      RedrawCase{"its texture repainted",
                                 [](RenderWorld&, engine::SpriteRenderer& s) {
                                     // Sprite and texture remain the same objects, so comparing
                                     // identities would miss this edit; Apply is what raises the
                                     // texture's version.
                                     s.GetSprite()->GetTexture()->SetPixel(3, 3, {0, 0, 255, 255});
                                     s.GetSprite()->GetTexture()->Apply();
                                 }},
                      RedrawCase{"another sprite shown",
                                 [](RenderWorld& w, engine::SpriteRenderer&) {
                                     // Two units to the right, clear of the first sprite, which is
                                     // only 20 / 100 = 0.2 units wide.
                                     w.AddSprite("t", SolidSprite(8, 8, {0, 90, 0, 255}, "t"), {2, 0, 0});
                                 }},
                      RedrawCase{"hidden",
                                 [](RenderWorld&, engine::SpriteRenderer& s) { s.Owner().SetActive(false); }},
                      RedrawCase{"a new clear colour",
                                 [](RenderWorld& w, engine::SpriteRenderer&) {
                                     w.render->SetClearColor({0, 0, 1, 1});
                                 }},
                      RedrawCase{"the window resized",
                                 [](RenderWorld& w, engine::SpriteRenderer&) {
                                     w.backend->SetScreenSize({640, 360});
                                 }},
                      RedrawCase{"a redraw asked for",
                                 [](RenderWorld& w, engine::SpriteRenderer&) { w.render->RequestRedraw(); }}),
    testsupport::PrintedName());

TEST(RedrawPicture, ASkippedFrameLeavesTheShownPictureAsItWas) {
    RenderWorld w;
    auto& sprite = w.AddSprite("s", SolidSprite(40, 40, {200, 40, 40, 255}, "s"));
    engine::Image first = w.Frame();
    sprite.Owner().SetLocalPosition({0, 0, 0});  // set, but to where it already is
    engine::Image again = w.Frame();
    // A count of 1 proves the second frame was skipped, so the comparison below is about a picture
    // that was kept, not one drawn twice alike.
    EXPECT_EQ(w.backend->FramesDrawn(), 1);
    EXPECT_EQ(first.pixels, again.pixels);
}

}  // namespace
