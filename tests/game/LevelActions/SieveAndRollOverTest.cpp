/*
 * Drives the sieve and the two rolling-pin steps with simulated presses, moves and releases, and
 * checks how pointer travel turns into progress, completion and sounds. SieveFixture and
 * RollFixture build a scene with the tool as an item of step 0; a test may still adjust fields,
 * then calls Start() and only then makes gestures. The sieve counts a move by where it ends,
 * DistanceRollOver sums travel in both directions, and SwipesRollOver counts whole strokes along
 * its LinearMovement track.
 */
#include <gtest/gtest.h>

#include "GestureFixture.h"
#include "game/LevelActions/ActionTypes/RollOver/DistanceRollOver.h"
#include "game/LevelActions/ActionTypes/RollOver/SwipesRollOver.h"
#include "game/LevelActions/ActionTypes/Sift/Sieve.h"

namespace leveltest {
namespace {

using game::LevelActions::ActionTypes::RollOver::DistanceRollOver;
using game::LevelActions::ActionTypes::RollOver::LinearMovement;
using game::LevelActions::ActionTypes::RollOver::SwipesRollOver;
using game::LevelActions::ActionTypes::Sift::Sieve;
using Strings = std::vector<std::string>;

template <class T>
void GiveSounds(GestureFixture& f, T& step) {
    step._pickUpSound = f.Clip("pick");
    step._dropSound = f.Clip("drop");
    step._completeSound = f.Clip("done");
}

// A sieve at (-6, 0) with a 6x4 box over the bowl at the origin and a required distance of 30 units.
struct SieveFixture : GestureFixture {
    Sieve* sieve = nullptr;
    SieveFixture() {
        sieve = &AddItem<Sieve>(0, {-6, 0, 0}, {1, 1});
        GiveSounds(*this, *sieve);
        auto& box = root->CreateChild("Bowl");
        auto& collider = box.AddComponent<engine::BoxCollider2D>();
        // The box spans x -3 to 3 and y -2 to 2, so the sieve starts 3 units left of its edge.
        collider.size = {6, 4};
        collider.SetEnabled(false);  // only its bounds matter
        sieve->_boundsCollider = engine::HandleOf(collider);
    }
    // Picks the sieve up where it is, shakes it along `points` (one frame each) and lets go.
    void Shake(const std::vector<glm::vec3>& points) {
        Press(sieve->Owner().Position());
        for (glm::vec3 p : points)
            MoveTo(p);
        Release();
    }
};

TEST(Sieve, ThreePressesOfTenUnitsInsideTheBoxComplete) {
    SieveFixture f;
    f.Start();
    f.Press({-6, 0, 0});
    f.MoveTo({-2.5f, 0, 0});  // into the box: 3.5 units, counted since it ends inside
    f.Release();
    float counted = f.sieve->DistanceMoved();
    EXPECT_NEAR(counted, 3.5f, 0.05f);
    // The sieve rests at x = -2.5 after each round, so there and back is 5 + 5 = 10 units and the
    // next round starts from the same place.
    const std::vector<glm::vec3> tenUnits = {{2.5f, 0, 0}, {-2.5f, 0, 0}};
    f.Shake(tenUnits);
    EXPECT_NEAR(f.sieve->DistanceMoved(), counted + 10, 0.1f);
    f.Shake(tenUnits);
    // 3.5 + 10 + 10 = 23.5 of the 30 units: not enough yet.
    EXPECT_FALSE(f.sieve->IsCompleted());
    f.Press(f.sieve->Owner().Position());
    f.MoveTo({2.5f, 0, 0});
    f.MoveTo({-2.5f, 0, 0});
    // The total reaches 33.5, past 30. The step completes while the sieve is still held, and the
    // progress reads exactly 1 rather than 33.5 / 30.
    EXPECT_TRUE(f.sieve->IsCompleted());
    EXPECT_EQ(f.sieve->Progress().Value(), 1.0f);
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
    EXPECT_EQ(f.audio->clipsPlayed,
              (Strings{"pick", "drop", "pick", "drop", "pick", "drop", "pick", "done"}));
    // Letting go after the completion must not add a drop sound to the eight clips already played.
    f.Release();
    EXPECT_EQ(f.audio->clipsPlayed.size(), 8u);
}

TEST(Sieve, MovementOutsideTheBoxMovesTheSieveButCountsNothing) {
    SieveFixture f;
    f.Start();
    // All three points lie left of x = -3, so no move ends in the box.
    f.Shake({{-6, 3, 0}, {-8, -3, 0}, {-6, 4, 0}});
    EXPECT_EQ(f.sieve->DistanceMoved(), 0.0f);
    EXPECT_NEAR(f.sieve->Owner().Position().x, -6, 0.05f);
    EXPECT_NEAR(f.sieve->Owner().Position().y, 4, 0.05f);
    EXPECT_EQ(f.sieve->Progress().Value(), 0.0f);
}

TEST(Sieve, AJumpFromOutsideIntoTheBoxCountsTheWholeJump) {
    SieveFixture f;
    f.Start();
    // The first move ends outside and adds nothing. The second runs 6 across and 4 down and ends
    // inside, so its full length of about 7.21 counts, including the part before the edge.
    f.Shake({{-6, 4, 0}, {0, 0, 0}});
    EXPECT_NEAR(f.sieve->DistanceMoved(), std::sqrt(36.0f + 16.0f), 0.05f);
}

// A rolling pin on a track from (-4, 0) to (4, 0), 8 units long.
template <class T>
struct RollFixture : GestureFixture {
    T* roll = nullptr;
    LinearMovement* track = nullptr;
    RollFixture() {
        roll = &AddItem<T>(0, {-4, 0, 0}, {1, 1});
        GiveSounds(*this, *roll);
        track = &roll->Owner().template AddComponent<LinearMovement>();
        track->_startPoint = engine::HandleOf(&AddTarget("TrackStart", {-4, 0, 0}));
        track->_targetPoint = engine::HandleOf(&AddTarget("TrackEnd", {4, 0, 0}));
    }
    // Call it with fromX where the pin rests, which makes the strokes of a test alternate in
    // direction.
    void Stroke(float fromX, float toX) {
        Press({fromX, 0, 0});
        Glide({fromX, 0, 0}, {toX, 0, 0}, 8);
        Release();
    }
};

TEST(DistanceRollOver, FifteenUnitsBackAndForthComplete) {
    RollFixture<DistanceRollOver> f;
    f.Start();
    f.Press({-4, 0, 0});
    f.Glide({-4, 0, 0}, {4, 0, 0}, 8);
    f.Glide({4, 0, 0}, {-3, 0, 0}, 8);  // 15 units: half way
    EXPECT_NEAR(f.roll->Progress().Value(), 0.5f, 0.01f);
    // 7 + 8 more units bring the total to 30, which completes the step.
    f.Glide({-3, 0, 0}, {4, 0, 0}, 8);
    f.Glide({4, 0, 0}, {-4, 0, 0}, 8);
    EXPECT_TRUE(f.roll->IsCompleted());
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
}

TEST(LinearMovement, ThePointerBeyondAnEndPlacesTheToolOnThatEnd) {
    RollFixture<DistanceRollOver> f;
    f.Start();
    f.Press({-4, 0, 0});
    // The pointer is past the end and off the line, yet the pin stays on the track, at x = 4 and y
    // = 0.
    f.MoveTo({7, 2, 0});
    EXPECT_NEAR(f.roll->Owner().Position().x, 4, 1e-4);
    EXPECT_NEAR(f.roll->Owner().Position().y, 0, 1e-4);
    f.MoveTo({-9, -1, 0});
    EXPECT_NEAR(f.roll->Owner().Position().x, -4, 1e-4);
}

TEST(LinearMovement, OneWayHalfwayIsAQuarterAndBackwardsIsIgnored) {
    RollFixture<SwipesRollOver> f;
    f.roll->_requiredSwipes = 3;
    f.Start();
    f.Press({-4, 0, 0});
    f.Glide({-4, 0, 0}, {0, 0, 0}, 4);
    // 4 units are half of one way, or 4 of the 16 there and back. This is not the share of the
    // three required swipes, which would be about 0.17.
    EXPECT_NEAR(f.track->Progress(), 0.25f, 0.01f);
    f.Glide({0, 0, 0}, {-2, 0, 0}, 2);  // against the stroke: the pin waits
    EXPECT_NEAR(f.roll->Owner().Position().x, 0, 0.01f);
    EXPECT_NEAR(f.track->Progress(), 0.25f, 0.01f);
}

TEST(SwipesRollOver, ThreeStrokesCompleteAtTheEndOfTheThirdAndNeverFallBack) {
    RollFixture<SwipesRollOver> f;
    f.roll->_requiredSwipes = 3;
    std::vector<float> published;
    // Registered before Start(), so values published during the start are recorded too.
    f.roll->Progress().AddValueChanged([&] { published.push_back(f.roll->Progress().Value()); });
    f.Start();
    f.Stroke(-4, 4);
    EXPECT_NEAR(f.roll->Progress().Value(), 1.0f / 3, 1e-4);
    f.Stroke(4, -4);
    EXPECT_FALSE(f.roll->IsCompleted());
    EXPECT_NEAR(f.roll->Progress().Value(), 2.0f / 3, 1e-4);
    f.Press({-4, 0, 0});
    // Stops 0.1 short of the end: the third stroke counts only once the end is reached, and then
    // without a release.
    f.Glide({-4, 0, 0}, {3.9f, 0, 0}, 8);
    EXPECT_FALSE(f.roll->IsCompleted());
    f.MoveTo({4, 0, 0});
    EXPECT_TRUE(f.roll->IsCompleted());
    EXPECT_EQ(f.track->SwipeCount(), 3);
    // No published value may be below the one before it, also across the turns between strokes.
    for (size_t i = 1; i < published.size(); ++i)
        EXPECT_GE(published[i], published[i - 1]) << "at " << i;
    EXPECT_EQ(f.audio->clipsPlayed, (Strings{"pick", "drop", "pick", "drop", "pick", "done"}));
}

}  // namespace
}  // namespace leveltest
