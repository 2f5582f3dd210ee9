// Sequences: append, join, insert, intervals, callbacks, loops, targets.
#include "tests/engine/tweens/TweenFixture.h"

namespace tweentest {
namespace {

using namespace engine;

// Sequences are built as a timeline of tweens, gaps and callbacks, then stepped in 1/60 s frames
// and compared with the positions and journal entries due at that moment. Append places an item
// after the current end, Join beside the previous tween, Insert at a given time. A sequence takes
// over the tweens put into it, so kills, destroyed targets and loops act on the whole, and it must
// be filled before its first frame.
TEST_F(TweenFixture, AppendedTweensRunOneAfterAnotherAndJoinedOnesTogether) {
    Object& other = world.ActiveScene().CreateObject("Other");
    Sequence seq = NewSequence(world);
    // The joined tween is shorter, so the interval counts from the end of the longer one: x moves
    // from 0 to 0.5 s, the gap lasts to 0.75 s, the callback fires there at frame 45, and y moves
    // until 1.25 s, frame 75.
    seq.Append(MoveLocalAxisTo(item, Axis::X, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Join(MoveLocalAxisTo(other, Axis::X, 2.0f, 0.25f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback([&] { journal.push_back("between"); })
        .Append(MoveLocalAxisTo(item, Axis::Y, 1.0f, 0.5f).SetEase(Ease::Linear))
        .OnComplete([&] { journal.push_back("done"); });
    Frames(15);
    EXPECT_NEAR(item.LocalPosition().x, 0.5f, 1e-3);
    EXPECT_EQ(other.LocalPosition().x, 2.0f);  // joined and shorter: already there
    Frames(15);
    EXPECT_EQ(item.LocalPosition().x, 1.0f);
    EXPECT_EQ(item.LocalPosition().y, 0.0f);
    Frames(14);
    EXPECT_TRUE(journal.empty());  // the interval
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"between"}));
    Frames(15);
    EXPECT_NEAR(item.LocalPosition().y, 0.5f, 1e-3);
    Frames(15);
    EXPECT_EQ(item.LocalPosition(), glm::vec3(1, 1, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"between", "done"}));
    EXPECT_TRUE(seq.IsCompleted());
}

TEST_F(TweenFixture, PopUpSequenceOvershootsThenSettlesOnTheTarget) {
    // Up to 110% with a decelerating ease, then down to the target: the later tween takes over.
    item.SetLocalScale(glm::vec3(0));
    bool popped = false;
    Sequence pop = NewSequence(world);
    pop.Append(ScaleTo(item, 1.1f, 0.225f).SetEase(Ease::OutQuad))
        .Append(ScaleTo(item, 1.0f, 0.075f).SetEase(Ease::InQuad))
        .AppendCallback([&] { popped = true; })
        .SetLink(item);
    // 13 frames are 0.217 s of the 0.225 s rise, where OutQuad has covered about 99.9% of the way
    // to 1.1. The whole sequence lasts 0.3 s, 18 frames.
    Frames(13);
    EXPECT_GT(item.LocalScale().x, 1.09f);  // above the target, near the peak
    Frames(5);
    EXPECT_EQ(item.LocalScale(), glm::vec3(1.0f));
    EXPECT_TRUE(popped);
}

TEST_F(TweenFixture, InsertPlacesATweenAtATime) {
    Sequence seq = NewSequence(world);
    // The insert occupies 0.5 to 0.75 s inside the one-second interval, so the tween is finished
    // at frame 45 while the sequence still runs.
    seq.AppendInterval(1.0f).Insert(0.5f, MoveLocalAxisTo(item, Axis::X, 1.0f, 0.25f));
    Frames(29);
    EXPECT_EQ(item.LocalPosition().x, 0.0f);
    Frames(16);
    EXPECT_EQ(item.LocalPosition().x, 1.0f);
    EXPECT_TRUE(seq.IsActive());
}

TEST_F(TweenFixture, YoyoSequencePlaysBackwardsToItsStart) {
    Sequence seq = NewSequence(world);
    seq.Append(MoveLocalAxisTo(item, Axis::X, 1.0f, 0.25f))
        .Append(MoveLocalAxisTo(item, Axis::Y, 1.0f, 0.25f))
        .SetLoops(2, LoopType::Yoyo);
    Frames(30);
    EXPECT_EQ(item.LocalPosition(), glm::vec3(1, 1, 0));
    Frames(15);
    EXPECT_EQ(item.LocalPosition().x, 1.0f);  // the second move is undone first
    EXPECT_NEAR(item.LocalPosition().y, 0.0f, 1e-5);
    Frames(15);
    EXPECT_EQ(item.LocalPosition(), glm::vec3(0, 0, 0));
    EXPECT_TRUE(seq.IsCompleted());
}

TEST_F(TweenFixture, RestartingSequenceRunsItsCallbacksEachLoop) {
    int calls = 0;
    Sequence seq = NewSequence(world);
    // One pass takes 6 frames, so three loops need 18 of the 30 run here.
    seq.AppendInterval(0.1f).AppendCallback([&] { ++calls; }).SetLoops(3);
    Frames(30);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(seq.IsCompleted());
}

TEST_F(TweenFixture, SequenceDiesWhenATargetOfItIsDestroyed) {
    Object& doomed = world.ActiveScene().CreateObject("Doomed");
    Sequence seq = NewSequence(world);
    seq.Append(MoveTo(item, {1, 0, 0}, 0.5f)).Append(MoveTo(doomed, {1, 0, 0}, 0.5f)).AppendCallback([&] {
        journal.push_back("end");
    });
    // Only the first move is under way now. Destroying the target of the second, which has not
    // begun, still ends the whole sequence, and the 60 frames after it would have been enough to
    // reach the callback.
    Frames(10);
    doomed.Destroy();
    Frames(60);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(KillTweensOf(item), 0u);
}

TEST_F(TweenFixture, KillingASequenceStopsItAndCancelsItsAwaiters) {
    Sequence seq = NewSequence(world);
    seq.Append(MoveTo(item, {1, 0, 0}, 1.0f));
    // Taken before the kill, this task turns cancelled within KillTweensOf, with no frame in
    // between.
    Task<> end = seq.AwaitEnd();
    Frames(10);
    EXPECT_EQ(KillTweensOf(item), 1u);  // found through its tween's target
    EXPECT_TRUE(end.IsCancelled());
    float where = item.Position().x;
    Frames(10);
    EXPECT_EQ(item.Position().x, where);
}

TEST_F(TweenFixture, SequenceRefusesTweensWithoutEndOrInTwoSequences) {
    Sequence a = NewSequence(world), b = NewSequence(world);
    TweenHandle move = MoveTo(item, {1, 0, 0}, 1.0f);
    a.Append(move);
    EXPECT_THROW(b.Append(move), InvalidOperationException);
    // Nothing appended after an endless tween could ever be reached, so it is refused when added.
    EXPECT_THROW(b.Append(ScaleTo(item, 2.0f, 1.0f).SetLoops(-1)), InvalidOperationException);
    Frames(1);
    EXPECT_THROW(a.AppendInterval(1), InvalidOperationException);  // already running
}

TEST_F(TweenFixture, TweenPutInASequenceNoLongerRunsOnItsOwn) {
    TweenHandle move = MoveLocalAxisTo(item, Axis::X, 1.0f, 0.5f);
    Sequence seq = NewSequence(world);
    seq.AppendInterval(0.5f).Append(move);
    Frames(29);
    EXPECT_EQ(item.LocalPosition().x, 0.0f);
    EXPECT_EQ(Running(), 1u);  // only the sequence
}

}  // namespace
}  // namespace tweentest
