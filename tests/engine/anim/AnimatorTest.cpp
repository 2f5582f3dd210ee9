/*
 * Drives an animator through a small state machine given as JSON and checks the state it is in,
 * the pose it writes and the length it reports. Most of the tests build a fixture whose object
 * stays inactive until the controller is set, then activate it and move time on by world frames or
 * by direct Advance calls. The pose is read back from a fake sprite target, the object's position
 * and a child's active flag. The parameterized tests at the end feed in broken definitions and
 * check which field the error names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/objects/World.h"
#include "engine/render/SpriteTarget.h"

namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::Json;

// Stands in for a renderer on the animated object: it only stores the last sprite and colour it
// was given, so a test can compare them with the keyframes.
struct FakeSpriteTarget : engine::Component, engine::ISpriteTarget {
    std::shared_ptr<engine::Sprite> sprite;
    engine::Color color;
    void SetSprite(std::shared_ptr<engine::Sprite> s) override { sprite = std::move(s); }
    const std::shared_ptr<engine::Sprite>& GetSprite() const override { return sprite; }
    void SetColor(engine::Color c) override { color = c; }
    engine::Color GetColor() const override { return color; }
};

struct Sprites {
    std::map<std::string, std::shared_ptr<engine::Sprite>> byName;
    Sprites() {
        auto texture = std::make_shared<engine::Texture>(8, 8);
        for (const char* n : {"puff_1", "puff_2", "puff_3"})
            byName[n] = std::make_shared<engine::Sprite>(texture, engine::PixelRect{0, 0, 8, 8},
                                                         glm::vec2(0.5f), 100.0f, n);
    }
    // The lookup captures this, so it must not be called after the Sprites object is gone. An
    // unknown name gives null, which the "missing" definition case below relies on.
    engine::SpriteLookup Lookup() const {
        return [this](const std::string& name) {
            auto it = byName.find(name);
            return it == byName.end() ? nullptr : it->second;
        };
    }
};

// A track without a target acts on the animator's own object, while "Puff" names its child.
// Appear's last key is at 1.2, which sets its clip length; Off has a lone key at 0 and so length
// 0; Hold has no tracks and states its length outright. Appear can leave for Off as soon as the
// parameter is false, but for Hold only after one full pass.
const char* kSmoke = R"({
  "parameters": [{"name": "On"}],
  "defaultState": "Off",
  "states": [
    {"name": "Off", "clip": {"tracks": [{"target": "Puff", "active": [{"time": 0, "value": false}]}]},
     "transitions": [{"to": "Appear", "conditions": [{"parameter": "On", "value": true}]}]},
    {"name": "Appear", "speed": 2,
     "clip": {"tracks": [
        {"sprite": [{"time": 0, "sprite": "puff_1"}, {"time": 0.4, "sprite": "puff_2"}, {"time": 0.8, "sprite": "puff_3"}],
         "color": [{"time": 0, "value": "#ffffff00"}, {"time": 1.2, "value": "#ffffff"}],
         "position": [{"time": 0, "value": [0, 0, 0]}, {"time": 1.2, "value": [0, 3, 0]}]},
        {"target": "Puff", "active": [{"time": 0, "value": true}]}]},
     "transitions": [{"to": "Off", "conditions": [{"parameter": "On", "value": false}]},
                     {"to": "Hold", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Hold", "clip": {"length": 2, "loop": true},
     "transitions": [{"to": "Off", "conditions": [{"parameter": "On", "value": false}]}]}
  ]})";

// Members are built in declaration order, so the world exists before the objects and components
// made in it.
struct SmokeWorld {
    engine::World world;
    Sprites sprites;
    engine::Object& smoke = world.ActiveScene().CreateObject("Smoke");
    engine::Object& puff = smoke.CreateChild("Puff");
    FakeSpriteTarget& view = smoke.AddComponent<FakeSpriteTarget>();
    Animator* animator = nullptr;
    SmokeWorld() {
        // The object is switched off before the animator is added, so activation, and with it
        // entry into the default state, waits until a test asks for it with the controller already
        // in place.
        smoke.SetActive(false);
        animator = &smoke.AddComponent<Animator>();
        animator->controller = AnimatorController::FromJson(Json::parse(kSmoke), sprites.Lookup());
    }
};

TEST(Animator, EntersTheDefaultStateOnActivationWithItsPoseAndLength) {
    SmokeWorld w;
    EXPECT_EQ(w.animator->CurrentStateName(), "Off");
    w.smoke.SetActive(true);
    EXPECT_EQ(w.animator->CurrentStateName(), "Off");
    EXPECT_FALSE(w.puff.ActiveSelf());  // the pose of time 0, set at once
    EXPECT_EQ(w.animator->CurrentStateLength(), 0.0f);
}

TEST(Animator, ABoolParameterDrivesTheTransitionsAndSpeedDividesTheLength) {
    SmokeWorld w;
    w.smoke.SetActive(true);
    w.world.RunFrames(1);
    w.animator->SetBool("On", true);
    EXPECT_TRUE(w.animator->GetBool("On"));
    w.world.RunFrames(1);
    ASSERT_EQ(w.animator->CurrentStateName(), "Appear");
    EXPECT_TRUE(w.puff.ActiveSelf());
    EXPECT_EQ(w.view.sprite, w.sprites.byName["puff_1"]);
    EXPECT_NEAR(w.animator->CurrentStateLength(), 0.6f, 1e-6f);  // 1.2 s clip at state speed 2
    // State speed and animator speed multiply: 1.2 / (2 * 0.5) = 1.2 s. At animator speed 0 the
    // state would never end, hence the infinite length below.
    w.animator->SetSpeed(0.5f);
    EXPECT_NEAR(w.animator->CurrentStateLength(), 1.2f, 1e-6f);
    w.animator->SetSpeed(0.0f);
    EXPECT_TRUE(std::isinf(w.animator->CurrentStateLength()));
    w.animator->SetSpeed(1.0f);

    // The way back to Off has no exit time, so it is taken on the next frame, long before Appear's
    // 0.6 s are over.
    w.animator->SetBool("On", false);
    w.world.RunFrames(1);
    EXPECT_EQ(w.animator->CurrentStateName(), "Off");
    EXPECT_FALSE(w.puff.ActiveSelf());
}

TEST(Animator, KeyframesBlendOrHoldAndTheExitTimeMovesOn) {
    SmokeWorld w;
    w.smoke.SetActive(true);
    w.animator->SetBool("On", true);
    // A step of zero seconds takes the transition without using up time, so the clip times below
    // count from exactly 0.
    w.animator->Advance(0.0f);
    ASSERT_EQ(w.animator->CurrentStateName(), "Appear");
    // At clip time 0.5 the sprite holds its key from 0.4, since sprites do not blend. Position and
    // alpha do: 3 * 0.5 / 1.2 = 1.25 and 0.5 / 1.2.
    w.animator->Advance(0.25f);  // clip time 0.5 at speed 2
    EXPECT_EQ(w.view.sprite, w.sprites.byName["puff_2"]);
    EXPECT_NEAR(w.smoke.LocalPosition().y, 1.25f, 1e-5f);
    EXPECT_NEAR(w.view.color.a, 0.5f / 1.2f, 1e-5f);
    EXPECT_NEAR(w.animator->CurrentStateNormalizedTime(), 0.5f / 1.2f, 1e-5f);
    w.animator->Advance(0.2f);  // clip time 0.9
    EXPECT_EQ(w.view.sprite, w.sprites.byName["puff_3"]);
    w.animator->Advance(0.2f);  // past one pass (0.6 s): on to Hold
    EXPECT_EQ(w.animator->CurrentStateName(), "Hold");
    EXPECT_NEAR(w.animator->CurrentStateLength(), 2.0f, 1e-6f);
    w.animator->Advance(5.0f);  // looping: stays
    EXPECT_EQ(w.animator->CurrentStateName(), "Hold");
}

TEST(Animator, StoppingResetsParametersAndTheNextActivationStartsOver) {
    SmokeWorld w;
    w.smoke.SetActive(true);
    w.animator->SetBool("On", true);
    // Two frames are enough to enter Appear but far too few to finish it, so the state is still
    // Appear when the object is switched off.
    w.world.RunFrames(2);
    ASSERT_EQ(w.animator->CurrentStateName(), "Appear");
    w.smoke.SetActive(false);
    EXPECT_FALSE(w.animator->GetBool("On"));
    w.smoke.SetActive(true);
    EXPECT_EQ(w.animator->CurrentStateName(), "Off");
}

// A component before the animator on the same object reads the length in its own enable.
struct LengthReader : engine::Component {
    std::string* state;
    float* length;
    LengthReader(std::string* s, float* l) : state(s), length(l) {}
    void OnEnable() override {
        auto* animator = Owner().GetComponent<Animator>();
        *state = animator->CurrentStateName();
        *length = animator->CurrentStateLength();
    }
};

TEST(Animator, TheLengthIsKnownBeforeTheAnimatorItselfIsEnabled) {
    engine::World world;
    Sprites sprites;
    auto& o = world.ActiveScene().CreateObject("Dish");
    // Both components are added while the object is off. On activation the reader's OnEnable runs
    // first, finds the animator and gets its default state already known: 2 s at speed 4 is 0.5 s.
    o.SetActive(false);
    std::string state;
    float length = -1;
    o.AddComponent<LengthReader>(&state, &length);
    auto& animator = o.AddComponent<Animator>();
    animator.controller = AnimatorController::FromJson(
        Json::parse(
            R"({"defaultState": "Show", "states": [{"name": "Show", "speed": 4, "clip": {"length": 2}}]})"),
        sprites.Lookup());
    o.SetActive(true);
    EXPECT_EQ(state, "Show");
    EXPECT_NEAR(length, 0.5f, 1e-6f);
}

TEST(Animator, UnknownParametersAreWarnedAbout) {
    SmokeWorld w;
    engine::LogCapture log;
    w.animator->SetBool("Of", true);
    // Setting an unknown name does not create it, so it still reads as false.
    EXPECT_FALSE(w.animator->GetBool("Of"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no parameter 'Of'"));
}

struct BadCase {
    const char* json;
    const char* path;
};

// GoogleTest finds this overload by the argument's type and uses it to print the parameter, so a
// failing case shows its path rather than the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.path;
}

class AnimatorDefinitionErrors : public ::testing::TestWithParam<BadCase> {};

// Only a FieldError is caught; another exception type would fail the test, as would a definition
// that is accepted.
TEST_P(AnimatorDefinitionErrors, NameTheField) {
    Sprites sprites;
    try {
        AnimatorController::FromJson(Json::parse(GetParam().json), sprites.Lookup());
        FAIL() << "accepted " << GetParam().json;
    } catch (const engine::FieldError& e) {
        EXPECT_EQ(e.Path(), GetParam().path) << e.what();
    }
}

// Paths count from zero and point at the narrowest culprit: for a repeated state name that is the
// second one, states[1].name. A transition with neither a condition nor an exit time has no single
// wrong field, so the path stops at the transition itself.
INSTANTIATE_TEST_SUITE_P(
    Definitions, AnimatorDefinitionErrors,
    ::testing::Values(
        BadCase{R"({"states": []})", "states"},
        BadCase{R"({"states": [{"name": "A", "transitions": [{"to": "B", "hasExitTime": true}]}]})",
                "states[0].transitions[0].to"},
        BadCase{
            R"({"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "X"}]}]}]})",
            "states[0].transitions[0].conditions[0].parameter"},
        BadCase{R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})", "states[0].transitions[0]"},
        BadCase{R"({"states": [{"name": "A", "clip": {"tracks": [{"sprite": [{"sprite": "missing"}]}]}}]})",
                "states[0].clip.tracks[0].sprite[0].sprite"},
        BadCase{R"({"states": [{"name": "A", "clip": {"tracks": [{"scale": [{"time": -1}]}]}}]})",
                "states[0].clip.tracks[0].scale[0].time"},
        BadCase{R"({"states": [{"name": "A"}, {"name": "A"}]})", "states[1].name"},
        BadCase{R"({"defaultState": "B", "states": [{"name": "A"}]})", "defaultState"},
        BadCase{R"({"states": [{"name": "A", "sped": 2}]})", "states[0].sped"}));

}  // namespace
