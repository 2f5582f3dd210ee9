/*
 * Bakes an oven by holding a button and checks its progress, dial, sounds, haptics and step. The
 * fixture builds the oven switched off; a test may change the rates, then calls Start, Light and
 * Hold, and lets frames run. A hold stays in force over the frames until it is let go, the charger
 * adding progress while the oven loses some. Switching the oven's object on starts its work, and
 * full progress ends it and completes the step.
 */
#include <gtest/gtest.h>

#include "../Levels/LevelFixture.h"
#include "engine/core/Rotation.h"
#include "engine/device/Haptics.h"
#include "engine/ui/Image.h"
#include "game/Oven/Oven.h"
#include "game/Oven/OvenCharger.h"

namespace leveltest {
namespace {

using game::Oven::Oven;
using game::Oven::OvenCharger;

// An oven of step 0, switched off until the test lights it, with its dial, its fill image and the hold
// button with a hint beside it.
struct OvenFixture : LevelFixture {
    Oven* oven = nullptr;
    OvenCharger* charger = nullptr;
    engine::Object* arrow = nullptr;
    engine::ui::Image* fill = nullptr;
    engine::Object* hint = nullptr;
    // Counted through the oven's events, subscribed before Start so that the first lighting is not
    // missed.
    int started = 0, added = 0;

    OvenFixture() {
        auto& ovenObject = root->CreateChild("Oven");
        // Switched off before the component is added; otherwise the oven could start work before
        // its sounds, dial and fill are set.
        ovenObject.SetActive(false);
        oven = &ovenObject.AddComponent<Oven>();
        oven->stepId = 0;
        oven->_timerSound = {"tick", std::make_shared<engine::AudioClip>("tick", 1.0)};
        oven->_timerEndSound = {"ding", std::make_shared<engine::AudioClip>("ding", 0.5)};
        arrow = &root->CreateChild("Arrow");
        // Not zero, so a dial that ignored its authored angle and turned from 0 would be 30
        // degrees off.
        arrow->SetLocalEulerAngles({0, 0, 30});
        oven->_arrowRoot = engine::HandleOf(arrow);
        fill = &root->CreateChild("Fill").AddComponent<engine::ui::Image>();
        oven->_fillMask = engine::HandleOf(*fill);
        controller->_draggableItems.push_back(engine::HandleOf<game::NewScripts::StepItem>(oven));
        auto& button = root->CreateChild("HoldButton");
        charger = &button.AddComponent<OvenCharger>();
        charger->_oven = engine::HandleOf(*oven);
        hint = &root->CreateChild("Hint");
        charger->_toHide = {engine::HandleOf(hint)};
        // Gives the level a step to go on to, so the end of the oven's step can be read from
        // CurrentStepIndex.
        AddStep(1);
        oven->Started().Add([this] { ++started; });
        oven->ProgressAdded().Add([this] { ++added; });
    }
    void Light() { oven->Owner().SetActive(true); }
    void Hold() { charger->OnPointerDown({}); }
    void Let() { charger->OnPointerUp({}); }
    // Converts to frames at 60 a second. Adding one half rounds to the nearest frame, so a product
    // just under a whole number does not lose one: 0.29 s is 17.4 frames and runs 17.
    void RunSeconds(float seconds) { world.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // The cast to a reference throws if another haptics service is bound, so a wrong setup fails
    // loudly.
    const engine::RecordingHaptics& Haptics() {
        return dynamic_cast<const engine::RecordingHaptics&>(
            world.ProjectContainer().Resolve<engine::IHaptics>());
    }
};

TEST(Oven, SwitchedOnItWorksTicksAndTellsItStarted) {
    OvenFixture f;
    f.Start();
    EXPECT_FALSE(f.oven->Working());
    f.Light();
    EXPECT_TRUE(f.oven->Working());
    EXPECT_EQ(f.started, 1);
    EXPECT_EQ(f.audio->Count("Play"), 1u);
    EXPECT_TRUE(f.oven->TimerSoundPlaying());
}

TEST(Oven, HalfBakedLeftAloneFallsToNothingInSixAndAQuarterSeconds) {
    OvenFixture f;
    f.Start();
    f.Light();
    // Hold until it is half way: 0.03 a second with the defaults.
    f.Hold();
    // About 16.7 seconds of game time, or 1000 frames, as 0.5 / 0.03 shows.
    while (f.oven->CurrentProgress() < 0.5f)
        f.world.RunFrames(1);
    f.Let();
    float from = f.oven->CurrentProgress();
    // Worked out from the progress actually reached, since the loop ends slightly above one half.
    // At 0.08 a second 0.5 lasts 6.25 s; stopping 0.1 s early leaves about 0.008.
    f.RunSeconds((from / 0.08f) - 0.1f);
    EXPECT_GT(f.oven->CurrentProgress(), 0.0f);
    f.RunSeconds(0.2f);
    EXPECT_EQ(f.oven->CurrentProgress(), 0.0f);
    // Another second of cooling must leave exactly zero, so progress does not go negative.
    f.RunSeconds(1.0f);
    EXPECT_EQ(f.oven->CurrentProgress(), 0.0f);
}

TEST(Oven, ABlockedGameAddsNothingButTheOvenKeepsCooling) {
    OvenFixture f;
    auto& panel = f.AddPanel("Menu");
    f.Start();
    f.Light();
    f.Hold();
    f.RunSeconds(5.0f);
    float warm = f.oven->CurrentProgress();
    // Five seconds at 0.03 give about 0.15, enough to lose 0.08 below without reaching zero.
    ASSERT_GT(warm, 0.1f);
    panel.Set(true, false);  // blocks input, the game runs on
    int addedBefore = f.added;
    f.RunSeconds(1.0f);
    EXPECT_EQ(f.added, addedBefore);
    // The button is still held here, so this is the plain loss of one second with nothing added
    // against it.
    EXPECT_NEAR(f.oven->CurrentProgress(), warm - 0.08f, 0.005f);
}

TEST(Oven, ProgressIsAddedEvenInAFrameOfNoTime) {
    OvenFixture f;
    f.Start();
    f.Light();
    f.world.GetTime().SetTimeScale(0.0f);
    f.Hold();
    f.world.RunFrames(3);
    // The event counts frames in which progress was added, not the amount: three frames of zero
    // length raise it three times and add 0.
    EXPECT_EQ(f.added, 3);
    EXPECT_EQ(f.oven->CurrentProgress(), 0.0f);
}

TEST(Oven, TheFirstPressHidesTheHintForGood) {
    OvenFixture f;
    f.Start();
    f.Light();
    f.Hold();
    f.Let();
    EXPECT_FALSE(f.hint->ActiveSelf());
    // Shown again by hand to tell a one-time hide from one repeated with each press: the second
    // press must leave it alone.
    f.hint->SetActive(true);
    f.Hold();
    EXPECT_TRUE(f.hint->ActiveSelf());
}

TEST(Oven, BakedItRingsBuzzesTurnsTheDialOnceAndCompletesItsStepOnce) {
    OvenFixture f;
    // With one unit a second and no loss, progress equals the seconds held, so half a second is
    // half baked.
    f.oven->_addProgressPerSecond = 1.0f;
    f.oven->_loseProgressPerSecond = 0.0f;
    f.Start();
    f.Light();
    f.Hold();
    f.RunSeconds(0.5f);
    EXPECT_NEAR(f.fill->FillAmount(), 0.5f, 0.02f);
    // Half a turn from 30 degrees is -150. The expected angle takes the same way through a
    // rotation as the real one, so both come out in the same range.
    EXPECT_NEAR(f.arrow->EulerAngles().z,
                engine::EulerFromRotation(engine::RotationFromEuler({0, 0, 30 - 180})).z, 8.0f);
    // 1.1 seconds in all, past full, with the button still held: the end must come once and not
    // again in the remaining frames.
    f.RunSeconds(0.6f);
    EXPECT_TRUE(f.oven->IsCompleted());
    EXPECT_FALSE(f.oven->Working());
    EXPECT_FALSE(f.oven->TimerSoundPlaying());
    EXPECT_EQ(f.audio->Count("Stop"), 1u);
    // The working loop is counted under Play and Stop, while the end sound alone appears in
    // clipsPlayed.
    EXPECT_EQ(f.audio->clipsPlayed, std::vector<std::string>{"ding"});
    EXPECT_EQ(f.Haptics().Requested().size(), 1u);
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
    // Switched off and on again (a stage change), a baked oven does not bake again.
    f.oven->Owner().SetActive(false);
    f.oven->Owner().SetActive(true);
    f.RunSeconds(0.5f);
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
    EXPECT_EQ(f.started, 1);
}

struct DialCase {
    const char* name;
    float heldSeconds;    // at one full turn a second
    float expectedAngle;  // the arrow starts at 30 degrees
};

void PrintTo(const DialCase& c, std::ostream* os) {
    *os << c.name;
}

class OvenDial : public ::testing::TestWithParam<DialCase> {};

// The arrow sweeps clockwise (its angle falling) through one full turn as the oven bakes.
TEST_P(OvenDial, TurnsClockwiseWithTheProgress) {
    const DialCase& c = GetParam();
    OvenFixture f;
    f.oven->_addProgressPerSecond = 1.0f;
    f.oven->_loseProgressPerSecond = 0.0f;
    f.Start();
    f.Light();
    f.Hold();
    f.RunSeconds(c.heldSeconds);
    // Asserted first, because an angle means little if the progress behind it is wrong.
    ASSERT_NEAR(f.oven->CurrentProgress(), c.heldSeconds, 0.02f);
    const float expected = 30.0f - 360.0f * f.oven->CurrentProgress();
    // A narrow check against the progress reached, followed by a wide one against the written
    // angle, since a single frame already turns the dial by 6 degrees.
    EXPECT_NEAR(f.arrow->EulerAngles().z,
                engine::EulerFromRotation(engine::RotationFromEuler({0, 0, expected})).z, 0.5f);
    EXPECT_NEAR(f.arrow->EulerAngles().z, c.expectedAngle, 8.0f);
}

// 30 - 90 is -60, and 30 - 270 is -240, the same as 120. Turning the other way would swap the two
// results, so the cases catch a wrong direction.
INSTANTIATE_TEST_SUITE_P(Cases, OvenDial,
                         ::testing::Values(DialCase{"AQuarterBaked", 0.25f, -60.0f},
                                           DialCase{"ThreeQuartersBaked", 0.75f, 120.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Oven, SwitchedOffAndOnItPlaysOneWorkingLoop) {
    OvenFixture f;
    f.Start();
    f.Light();
    f.oven->Owner().SetActive(false);
    EXPECT_FALSE(f.oven->TimerSoundPlaying()) << "off, it falls silent";
    f.Light();
    // The oven was not baked yet, so switching it on again counts as a new start, unlike after
    // completion.
    EXPECT_EQ(f.started, 2);
    EXPECT_EQ(f.audio->Count("Play"), 2u);
    EXPECT_EQ(f.audio->Count("Stop"), 1u) << "the first loop was stopped";
    EXPECT_TRUE(f.oven->TimerSoundPlaying());
}

}  // namespace
}  // namespace leveltest
