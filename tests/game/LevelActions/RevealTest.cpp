/*
 * Checks a tool that uncovers a picture while it is held over an area, together with the sounds it
 * makes. The reveal amount is read from a material shared by the fixture and the tool, and time is
 * counted in frames of 1/60 s, so the number of frames held decides how far the reveal gets. The
 * ways a drag can end are covered too: completion, release, switching the object off, and
 * destruction after a release. Changes to the step id or reveal time are made before Start.
 */
#include <gtest/gtest.h>

#include "GestureFixture.h"
#include "game/LevelActions/ActionTypes/Reveal/DragToRevealSprite.h"
#include "game/LevelActions/ActionTypes/Reveal/RevealSounds.h"

namespace leveltest {
namespace {

using game::LevelActions::ActionTypes::Reveal::DragToRevealSprite;
using game::LevelActions::ActionTypes::Reveal::RevealSounds;
using Strings = std::vector<std::string>;

// A sponge at (-5, 0) whose brush point is its own centre, over a 4x4 area at the origin that shows a
// clean plate through the reveal material.
struct RevealFixture : GestureFixture {
    DragToRevealSprite* sponge = nullptr;
    RevealSounds* sounds = nullptr;
    // The fixture keeps its own share, so the amount can still be read after the sponge is
    // destroyed.
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>("Reveal");

    RevealFixture() {
        sponge = &AddItem<DragToRevealSprite>(0, {-5, 0, 0}, {1, 1});
        sounds = &sponge->Owner().AddComponent<RevealSounds>();
        sounds->_pickUpSound = Clip("pick");
        sounds->_dropSound = Clip("drop");
        sounds->_revealSound = Clip("rub");
        sponge->_sounds = engine::HandleOf(*sounds);
        // The brush is the sponge's own object, so moving the sponge onto the plate moves the
        // brush there too.
        sponge->_brushPoint = engine::HandleOf(&sponge->Owner());
        sponge->_material = engine::AssetRef<engine::Material>("plate", material);
        auto& area = root->CreateChild("Plate");
        auto& collider = area.AddComponent<engine::BoxCollider2D>();
        collider.size = {4, 4};
        sponge->_boundsCollider = engine::HandleOf<engine::Collider2D>(&collider);
        // Starting away from zero lets the first test prove that the level start resets it.
        material->SetFloat(DragToRevealSprite::RevealAmount, 0.4f);  // whatever it held before the level
    }
    float Amount() const { return material->GetFloat(DragToRevealSprite::RevealAmount); }
    // Picks the sponge up and puts it on the plate (one frame each).
    void PickUpOntoThePlate() {
        // Reads the current position, so it also works for a second pick-up after the sponge has
        // gone home.
        Press(sponge->Owner().Position());
        // Well inside the area, which spans -2 to 2 on both axes.
        MoveTo({0.5f, 0.5f, 0});
    }
    size_t Stops() const { return audio->Count("Stop"); }
};

TEST(DragToRevealSprite, InitHidesThePictureAndSwitchesTheAreaOff) {
    RevealFixture f;
    f.Start();
    EXPECT_EQ(f.Amount(), 0.0f);
    EXPECT_FALSE(f.sponge->_boundsCollider->Enabled());
}

TEST(DragToRevealSprite, HeldStillForTwoSecondsCompletes) {
    RevealFixture f;
    int ended = 0;
    f.sponge->DragEnded().Add([&](game::NewScripts::IDraggable&) { ++ended; });
    f.Start();
    f.PickUpOntoThePlate();
    EXPECT_TRUE(f.sponge->_boundsCollider->Enabled());
    f.Hold(115);  // 1.93 s on the plate, counting the frame it arrived
    EXPECT_FALSE(f.sponge->IsCompleted());
    EXPECT_GT(f.Amount(), 0.9f);
    // Now 1 + 120 = 121 frames, about 2.02 s and just past the two seconds needed.
    f.Hold(5);
    EXPECT_TRUE(f.sponge->IsCompleted());
    EXPECT_EQ(f.Amount(), 1.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
    // Only the first and last clips are fixed here; the rubbing sounds lie between them.
    EXPECT_EQ(f.audio->clipsPlayed.front(), "pick");
    EXPECT_EQ(f.audio->clipsPlayed.back(), "drop");
    EXPECT_EQ(f.sponge->Owner().Position(), glm::vec3(-5, 0, 0));  // home
    EXPECT_FALSE(f.sponge->_boundsCollider->Enabled());
    EXPECT_EQ(f.sounds->QueuedSounds(), 0u);
}

TEST(DragToRevealSprite, OneSecondTwiceCompletes) {
    RevealFixture f;
    f.Start();
    f.PickUpOntoThePlate();
    // With the arrival frame this makes 60 frames, one second, hence the progress of 0.5.
    f.Hold(59);
    f.Release();
    EXPECT_NEAR(f.sponge->RevealProgress(), 0.5f, 0.01f);
    EXPECT_FALSE(f.sponge->IsCompleted());
    f.PickUpOntoThePlate();
    // Brings the total to 60 + 61 = 121 frames, one more than two seconds take, so rounding cannot
    // decide the result.
    f.Hold(60);
    EXPECT_TRUE(f.sponge->IsCompleted());
}

TEST(DragToRevealSprite, APausedGameRevealsNothing) {
    RevealFixture f;
    f.Start();
    f.PickUpOntoThePlate();
    float before = f.sponge->RevealProgress();
    f.world.GetTime().SetTimeScale(0.0f);
    // Four seconds of frames, twice the time a reveal needs, but none of it game time.
    f.Hold(240);
    EXPECT_EQ(f.sponge->RevealProgress(), before);
    EXPECT_FALSE(f.sponge->IsCompleted());
}

TEST(DragToRevealSprite, OutsideItsStepTheToolFollowsButRevealsNothing) {
    RevealFixture f;
    // Occupies step 0, so the sponge, moved to step 1 before Start, is not the current step.
    f.AddStep(0);
    f.sponge->stepId = 1;
    f.Start();
    f.PickUpOntoThePlate();
    f.Hold(180);
    EXPECT_NEAR(f.sponge->Owner().Position().x, 0.5f, 0.01f);
    EXPECT_EQ(f.sponge->RevealProgress(), 0.0f);
}

struct SwitchOffCase {
    const char* name;
    bool held;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of raw
// bytes.
void PrintTo(const SwitchOffCase& c, std::ostream* os) {
    *os << c.name;
}

class DragToRevealSpriteSwitchedOff : public ::testing::TestWithParam<SwitchOffCase> {};

// The stage ends with the sponge in hand: it is put down as by a release. Lying at home, it has no
// drag to end.
TEST_P(DragToRevealSpriteSwitchedOff, PutsTheToolDownOnlyWhenItWasHeld) {
    const SwitchOffCase& c = GetParam();
    RevealFixture f;
    int ended = 0;
    f.sponge->DragEnded().Add([&](game::NewScripts::IDraggable&) { ++ended; });
    f.Start();
    if (c.held) {
        f.PickUpOntoThePlate();
        f.Hold(30);
        // Without queued sounds the later comparison of stops would pass as 0 == 0 and prove
        // nothing.
        ASSERT_GT(f.sounds->QueuedSounds(), 0u);
    }
    const size_t rubbing = f.sounds->QueuedSounds();
    const size_t soundsBefore = f.audio->clipsPlayed.size();

    // No frame runs between this and the checks, so the put-down has to happen inside the call.
    f.sponge->Owner().SetActive(false);

    EXPECT_EQ(ended, c.held ? 1 : 0);
    EXPECT_EQ(f.sponge->Owner().Position(), glm::vec3(-5, 0, 0));
    EXPECT_EQ(f.sponge->spriteRenderer->GetSortingOrder(), 5);
    EXPECT_FALSE(f.sponge->_boundsCollider->Enabled());
    EXPECT_EQ(f.sounds->QueuedSounds(), 0u);
    EXPECT_EQ(f.Stops(), rubbing) << "the reveal sounds of the hold are cut";
    const Strings dropped = c.held ? Strings{"drop"} : Strings{};
    // Compares only the clips added since the switch-off, leaving out the pick-up and rubbing
    // sounds.
    EXPECT_EQ(
        Strings(f.audio->clipsPlayed.begin() + static_cast<long>(soundsBefore), f.audio->clipsPlayed.end()),
        dropped);
    EXPECT_FALSE(f.sponge->IsCompleted());

    // Already put down, the sponge ends no second drag when the finger lifts.
    const Strings afterTheSwitchOff = f.audio->clipsPlayed;
    f.Release();
    EXPECT_EQ(ended, c.held ? 1 : 0);
    EXPECT_EQ(f.audio->clipsPlayed, afterTheSwitchOff) << "no second drop sound";
}

INSTANTIATE_TEST_SUITE_P(Cases, DragToRevealSpriteSwitchedOff,
                         ::testing::Values(SwitchOffCase{"WhileHeld", true}, SwitchOffCase{"AtRest", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RevealSounds, OfTenRevealSoundsTheLastNineAreStoppedAtTheRelease) {
    RevealFixture f;
    // Long enough that the sponge cannot complete before ten sounds have played.
    f.sponge->_timeToReveal = 10;
    f.Start();
    f.PickUpOntoThePlate();
    // The pick-up sound, then one reveal sound every 0.2 s of holding, until there were ten.
    int frames = 0;
    // The limit of 600 frames, ten seconds, ends the loop if the sounds never come.
    while (f.audio->Count("Play") < 1u + 10u && frames < 600) {
        f.Hold(1);
        ++frames;
    }
    EXPECT_EQ(f.audio->Count("Play"), 1u + 10u);
    // Ten sounds have nine gaps between them: 9 * 0.2 s = 1.8 s.
    EXPECT_GE(frames / 60.0f, 1.8f);  // never two within 0.2 s
    // The queue holds nine ids, so the tenth sound pushed out the first, which the release
    // therefore does not stop.
    EXPECT_EQ(f.sounds->QueuedSounds(), 9u);
    f.Release();
    EXPECT_EQ(f.Stops(), 9u);
}

TEST(DragToRevealSprite, DestroyingTheItemHidesThePictureAgain) {
    RevealFixture f;
    f.Start();
    f.PickUpOntoThePlate();
    f.Hold(30);
    // Released first, and the amount is still above zero afterwards, so the later reset comes from
    // the destruction and not from the drop.
    f.Release();
    EXPECT_GT(f.Amount(), 0.0f);
    f.sponge->Owner().Destroy();
    f.world.RunFrames(1);
    EXPECT_EQ(f.Amount(), 0.0f);
}

}  // namespace
}  // namespace leveltest
