// A frame draws from the drawing components found by the last walk over the scene, walking again only
// when the hierarchy or what is enabled changed. After each kind of change, the frame must draw what a
// fresh walk of the scene draws.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/RenderFixture.h"
#include "support/ParamNames.h"

namespace {

using rendertest::RenderWorld;
using rendertest::SolidSprite;

// A few sprites that tie on layer, order and z, so the hierarchy alone decides the drawing order:
// "d" (a root made first), "r" with children "a", "b", "c", and "h", turned off, with a child "hc".
struct Scene {
    RenderWorld w;
    engine::SpriteRenderer* d;
    engine::Object* r;
    engine::SpriteRenderer* a;
    engine::SpriteRenderer* b;
    engine::SpriteRenderer* c;
    engine::Object* h;

    Scene() {
        d = &w.AddSprite("d", SolidSprite(4, 4, {10, 10, 10, 255}, "d"), {-2, 0, 0});
        r = &w.world.ActiveScene().CreateObject("r");
        a = &w.AddSprite("a", SolidSprite(4, 4, {200, 0, 0, 255}, "a"), {0, 0, 0}, r);
        b = &w.AddSprite("b", SolidSprite(4, 4, {0, 200, 0, 255}, "b"), {1, 0, 0}, r);
        c = &w.AddSprite("c", SolidSprite(4, 4, {0, 0, 200, 255}, "c"), {2, 0, 0}, r);
        h = &w.world.ActiveScene().CreateObject("h");
        w.AddSprite("hc", SolidSprite(4, 4, {90, 90, 0, 255}, "hc"), {3, 0, 0}, h);
        h->SetActive(false);
    }
};

std::vector<std::string> Names(const engine::DrawList& list) {
    std::vector<std::string> names;
    for (const auto& item : list.Items())
        names.push_back(item.texture ? item.texture->Name() : "-");
    return names;
}

struct WalkCase {
    const char* what;
    std::function<void(Scene&)> change;
};

void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.what;
}

class DrawablesWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(DrawablesWalk, AFrameAfterTheChangeDrawsWhatAFreshWalkDraws) {
    Scene s;
    s.w.world.RunFrames(2);
    const std::vector<std::string> before = Names(s.w.render->LastFrame());
    ASSERT_EQ(before, (std::vector<std::string>{"d", "a", "b", "c"}));

    GetParam().change(s);
    s.w.world.RunFrames(1);

    engine::RenderSystem fresh(s.w.world);
    fresh.Detach();
    engine::DrawList walked;
    fresh.BuildFrame(walked);
    EXPECT_NE(Names(walked), before) << "the case must change what is drawn: " << GetParam().what;
    EXPECT_EQ(Names(s.w.render->LastFrame()), Names(walked)) << GetParam().what;
    EXPECT_TRUE(s.w.render->LastFrame().SameAs(walked)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DrawablesWalk,
    ::testing::Values(
        WalkCase{"an object turned off", [](Scene& s) { s.a->Owner().SetActive(false); }},
        WalkCase{"a parent turned off hides its children", [](Scene& s) { s.r->SetActive(false); }},
        WalkCase{"an object turned on shows its children", [](Scene& s) { s.h->SetActive(true); }},
        WalkCase{"a component disabled", [](Scene& s) { s.b->SetEnabled(false); }},
        WalkCase{"a sprite added between others",
                 [](Scene& s) {
                     s.w.AddSprite("e", SolidSprite(4, 4, {1, 2, 3, 255}, "e"), {4, 0, 0}, s.r);
                 }},
        WalkCase{"a component added to an object that drew nothing",
                 [](Scene& s) {
                     s.r->AddComponent<engine::SpriteRenderer>(SolidSprite(4, 4, {5, 5, 5, 255}, "r"));
                 }},
        WalkCase{"a drawing component destroyed", [](Scene& s) { s.c->Destroy(); }},
        WalkCase{"an object destroyed", [](Scene& s) { s.a->Owner().Destroy(); }},
        WalkCase{"an object moved under another parent",
                 [](Scene& s) { s.d->Owner().SetParent(&s.b->Owner()); }},
        WalkCase{"a root made to survive scene loads draws after the scene",
                 [](Scene& s) { s.d->Owner().MarkPersistent(); }},
        WalkCase{"a sprite turned off and another on in one frame",
                 [](Scene& s) {
                     s.a->SetEnabled(false);
                     s.h->SetActive(true);
                 }}),
    testsupport::PrintedName());

}  // namespace
