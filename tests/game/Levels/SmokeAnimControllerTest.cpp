/*
 * Steps a small level frame by frame to check how SetSmoke drives a puff of smoke: switching on
 * activates the object, sets the animator's "On" and plays a sound, while switching off clears
 * "On" at once and deactivates the object a second later. The fixture wires the controller to a
 * real Animator running the small state machine above, so state names show what the animator made
 * of the request. Each test builds its own fixture, calls SetSmoke and then advances time to just
 * before and just after the expected switch-off.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

namespace leveltest {
namespace {

// A puff whose state machine only knows "On": enough to see what the controller asks of it.
const char* kPuff = R"({
  "parameters": [{"name": "On"}],
  "defaultState": "Hidden",
  "states": [
    {"name": "Hidden", "transitions": [{"to": "Puff", "conditions": [{"parameter": "On", "value": true}]}]},
    {"name": "Puff", "clip": {"length": 1, "loop": true},
     "transitions": [{"to": "Fade", "conditions": [{"parameter": "On", "value": false}]}]},
    {"name": "Fade", "clip": {"length": 0.8},
     "transitions": [{"to": "Puff", "conditions": [{"parameter": "On", "value": true}]}]}
  ]})";

struct SmokeFixture : LevelFixture {
    engine::Object* puff = nullptr;
    engine::Animator* animator = nullptr;
    game::SmokeAnimController* controller = nullptr;

    // The puff starts inactive, so a later active state can be put down to the controller. Both
    // handles are filled in before Start(), so the controller has its references when the level
    // starts. The clips name no sprites, so the sprite lookup can return null.
    SmokeFixture() {
        auto& holder = root->CreateChild("TableSmoke");
        puff = &holder.CreateChild("Puff");
        puff->SetActive(false);
        animator = &puff->AddComponent<engine::Animator>();
        animator->controller = engine::AnimatorController::FromJson(
            engine::Json::parse(kPuff), [](const std::string&) { return std::shared_ptr<engine::Sprite>(); });
        controller = &holder.AddComponent<game::SmokeAnimController>();
        controller->_animator = engine::HandleOf(*animator);
        controller->_animation = engine::HandleOf(puff);
        Start();
    }
    // Converts seconds to frames at 60 a second. Adding 0.5 before the cast rounds to the nearest
    // frame, so 0.95 gives 57 even if the float product lands slightly below it.
    void Seconds(float s) { world.RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST(SmokeAnimController, OnPlaysTheSoundAndShowsThePuff) {
    SmokeFixture f;
    f.controller->SetSmoke(true);
    EXPECT_EQ(f.audio->Heard(), std::vector<std::string>{"SmokeAnimation"}) << "paused with the game";
    EXPECT_TRUE(f.puff->ActiveSelf());
    EXPECT_TRUE(f.animator->GetBool("On"));
    // The parameter can be read at once, but the state is checked after a frame, which lets the
    // animator take the transition.
    f.world.RunFrames(1);
    EXPECT_EQ(f.animator->CurrentStateName(), "Puff");
}

TEST(SmokeAnimController, OffFadesAndSwitchesThePuffOffOneSecondLater) {
    SmokeFixture f;
    f.controller->SetSmoke(true);
    f.Seconds(1);
    f.controller->SetSmoke(false);
    EXPECT_FALSE(f.animator->GetBool("On"));
    f.world.RunFrames(1);
    EXPECT_EQ(f.animator->CurrentStateName(), "Fade");
    // One frame has already run since the off, so this reaches frame 58 of 60; the 6 frames below
    // reach 64, past the second.
    f.Seconds(0.95f);
    EXPECT_TRUE(f.puff->ActiveSelf());
    f.Seconds(0.1f);
    EXPECT_FALSE(f.puff->ActiveSelf());
    EXPECT_EQ(f.audio->Count("Play:SmokeAnimation"), 1u);  // going off is silent
}

TEST(SmokeAnimController, TheSwitchOffCountsGameTime) {
    SmokeFixture f;
    f.controller->SetSmoke(true);
    f.controller->SetSmoke(false);
    f.world.GetTime().SetTimeScale(0);
    // These 180 frames would outlast a timer on unscaled time. With the scale at 0 none of them
    // count, and the puff goes only after 63 more at normal speed.
    f.Seconds(3);
    EXPECT_TRUE(f.puff->ActiveSelf());
    f.world.GetTime().SetTimeScale(1);
    f.Seconds(1.05f);
    EXPECT_FALSE(f.puff->ActiveSelf());
}

TEST(SmokeAnimController, OnAgainBeforeTheSwitchOffKeepsThePuff) {
    SmokeFixture f;
    f.controller->SetSmoke(true);
    f.controller->SetSmoke(false);
    f.Seconds(0.5f);
    f.controller->SetSmoke(true);
    // The first off came 30 frames before the second on, so its second runs out 30 frames into
    // these 90. The puff survives only if switching on cancels that pending deactivation.
    f.Seconds(1.5f);
    EXPECT_TRUE(f.puff->ActiveSelf());
    EXPECT_TRUE(f.animator->GetBool("On"));
    EXPECT_EQ(f.animator->CurrentStateName(), "Puff");
    EXPECT_EQ(f.audio->Count("Play:SmokeAnimation"), 2u);
    // The newer off still switches it off, a full second after itself.
    f.controller->SetSmoke(false);
    f.Seconds(0.95f);
    EXPECT_TRUE(f.puff->ActiveSelf());
    f.Seconds(0.1f);
    EXPECT_FALSE(f.puff->ActiveSelf());
}

TEST(SmokeAnimController, ASecondOffCountsItsSecondFromItself) {
    SmokeFixture f;
    f.controller->SetSmoke(true);
    f.controller->SetSmoke(false);
    f.Seconds(0.6f);
    f.controller->SetSmoke(false);
    // Now 72 frames after the first off but 36 after the second, so the first timer must no longer
    // count. The 27 frames below bring the second to 63.
    f.Seconds(0.6f);
    EXPECT_TRUE(f.puff->ActiveSelf());
    f.Seconds(0.45f);
    EXPECT_FALSE(f.puff->ActiveSelf());
}

TEST(SmokeAnimController, ThePuffRestartsFromRestEachTime) {
    SmokeFixture f;
    f.controller->SetSmoke(true);
    f.controller->SetSmoke(false);
    f.Seconds(1.1f);
    ASSERT_FALSE(f.puff->ActiveSelf());
    f.controller->SetSmoke(true);
    EXPECT_TRUE(f.animator->GetBool("On"));  // set after the object came on, so not reset by it
    f.world.RunFrames(1);
    EXPECT_EQ(f.animator->CurrentStateName(), "Puff");
}

}  // namespace
}  // namespace leveltest
