/*
 * Checks small helper components that react to a step item's drag or completion, to step changes
 * or to time, and the CompositeSprite that one of them feeds. A test builds its objects in a
 * fixture, wires the helper's fields, calls Start() and then fires the item's events by hand
 * through InvokeDragStarted(), InvokeDragEnded() and Finish(), or lets the world run for a while.
 * Checks made right after such a call expect the reaction within the call, with no frame in
 * between. Helpers that listen to step announcements are given one frame first, so that they are
 * subscribed.
 */
#include <gtest/gtest.h>

#include "DragFixture.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/Composites/CompositeSprite.h"
#include "game/LevelActions/DraggableReactions/DragHelpers.h"
#include "game/LevelActions/DraggableReactions/DraggableCompositePiece.h"
#include "game/LevelActions/DraggableReactions/StepHelpers.h"
#include "game/LevelActions/DraggableReactions/StepPaths.h"
#include "game/LevelActions/DraggableReactions/TimedHelpers.h"

namespace leveltest {
namespace {

namespace helpers = game::LevelActions::DraggableReactions;
using engine::HandleOf;

double Now(LevelFixture& f) {
    return f.world.GetTime().TimeSinceStart();
}
// Advances whole frames until the time is up, counted from the moment of the call, so it can
// overshoot by part of a frame. The 1e-6 keeps rounding in the summed frame times from costing one
// frame more.
void RunFor(LevelFixture& f, double seconds) {
    double from = Now(f);
    f.world.RunUntil([&] { return Now(f) - from >= seconds - 1e-6; }, 100000);
}
// A whole drag within one call: no frame passes between start and end, and the item is not
// finished by it.
void Drag(TestStep& item) {
    item.InvokeDragStarted();
    item.InvokeDragEnded();
}

// The lookup goes by string, so renaming or unregistering a class breaks it even though the code
// still compiles. The streamed name tells which one failed.
TEST(StepHelpers, EveryHelperCanBeNamedInAScene) {
    for (const char* name :
         {"AutoDestroyAfterTime", "AutoDisable", "ChangeSpriteOnDrag", "DisableDraggableColliderOnComplete",
          "DisableObjectsOnDrag", "DraggableCompositePiece", "EnableBehaviourAfterDependencies",
          "EnableDraggableColliderOnStep", "EnableObjectsOnDrag", "SpriteRenderersGroup", "StepPath",
          "StepPaths"})
        EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name;
}

// The time is left at its default, which the checks place between 0.95 and 1.05 seconds after the
// last enabling.
TEST(AutoDisable, StaysOnForItsTimeAfterTheLastEnabling) {
    LevelFixture f;
    auto& sparkle = f.root->CreateChild("Sparkle");
    auto& autoDisable = sparkle.AddComponent<helpers::AutoDisable>();
    f.Start();
    RunFor(f, 0.6);
    // Switched off and on again within one frame: the countdown that runs starts over.
    sparkle.SetActive(false);
    sparkle.SetActive(true);
    // The clock stands near 1.55 s after this. A countdown still running from the start would have
    // ended by then, so staying on proves the restart.
    RunFor(f, 0.95);
    EXPECT_TRUE(sparkle.ActiveSelf()) << "at " << Now(f);
    RunFor(f, 0.1);
    EXPECT_FALSE(sparkle.ActiveSelf()) << "at " << Now(f);
    EXPECT_FALSE(autoDisable.Running());
}

TEST(AutoDestroyAfterTime, RemovesItsObjectAfterItsLifeTime) {
    LevelFixture f;
    auto& puff = f.root->CreateChild("Puff");
    puff.AddComponent<helpers::AutoDestroyAfterTime>()._lifeTime = 0.5f;
    // The reference to the puff must not be used after the removal; the handle can still be asked
    // and turns false.
    auto alive = HandleOf(&puff);
    f.Start();
    // The checks at 0.45 s and 0.55 s lie on either side of the life time, with 0.05 s to spare so
    // that a frame of overshoot does not matter.
    RunFor(f, 0.45);
    EXPECT_TRUE(alive);
    RunFor(f, 0.1);
    EXPECT_FALSE(alive);
}

TEST(ChangeSpriteOnDrag, EveryDragEndsOnTheSpriteShownBeforeTheFirst) {
    DragFixture f;
    auto& cup = f.AddStep(0);
    auto& renderer = cup.Owner().AddComponent<engine::SpriteRenderer>(f.Sprite("cup").Shared());
    auto& change = cup.Owner().AddComponent<helpers::ChangeSpriteOnDrag>();  // item and renderer: its own
    change._newSprite = f.Sprite("cup_tilted");
    f.Start();
    for (int drag = 0; drag < 3; ++drag) {
        // Three rounds, because restoring the sprite must leave the helper ready for the next
        // drag. The sprite set in the middle of a drag must not become the one to go back to.
        cup.InvokeDragStarted();
        EXPECT_EQ(DragFixture::SpriteName(renderer), "cup_tilted");
        renderer.SetSprite(f.Sprite("other").Shared());  // the item changes its own sprite meanwhile
        cup.InvokeDragEnded();
        EXPECT_EQ(DragFixture::SpriteName(renderer), "cup") << "drag " << drag;
    }
}

// Objects shown (or hidden) while the item is held, back as they were when it is let go.
TEST(ObjectsOnDrag, ShowAndHideWhileHeld) {
    LevelFixture f;
    auto& spoon = f.AddStep(0);
    auto& drips = f.root->CreateChild("Drips");
    drips.SetActive(false);
    auto& shadow = f.root->CreateChild("Shadow");
    // No draggable is assigned here: the helper sits on the spoon's object and works with the item
    // there.
    auto& enable = spoon.Owner().AddComponent<helpers::EnableObjectsOnDrag>();
    enable._enableOnDrag = {HandleOf(&drips)};
    auto& disable = f.root->CreateChild("Hider").AddComponent<helpers::DisableObjectsOnDrag>();
    // This helper sits on another object, so its item has to be named. The handle is built from
    // the component and the same object seen as IDraggable.
    disable._draggableMono = engine::Handle<game::NewScripts::IDraggable>(spoon, &spoon);
    disable._disableOnDrag = {HandleOf(&shadow)};
    f.Start();
    spoon.InvokeDragStarted();
    EXPECT_TRUE(drips.ActiveSelf());
    EXPECT_FALSE(shadow.ActiveSelf());
    spoon.InvokeDragEnded();
    EXPECT_FALSE(drips.ActiveSelf());
    EXPECT_TRUE(shadow.ActiveSelf());
}

TEST(DisableDraggableColliderOnComplete, SwitchesTheColliderOffWhenTheStepIsDone) {
    LevelFixture f;
    auto& lid = f.AddStep(0);
    f.AddStep(1);
    auto& collider = lid.Owner().AddComponent<engine::BoxCollider2D>();
    auto& helper = lid.Owner().AddComponent<helpers::DisableDraggableColliderOnComplete>();
    helper._draggableItem = HandleOf<game::NewScripts::StepItem>(&lid);
    helper._collider = HandleOf<engine::Collider2D>(&collider);
    f.Start();
    // A drag alone does not make the step done, so the collider stays on until Finish().
    Drag(lid);
    EXPECT_TRUE(collider.Enabled());
    lid.Finish();
    EXPECT_FALSE(collider.Enabled());
}

// The helper listens from its first frame: the announcement of step 0 came before, during the
// controller's creation, so an item of step 0 keeps its collider off.
TEST(EnableDraggableColliderOnStep, SwitchesOnFromTheFirstAnnouncementItHears) {
    LevelFixture f;
    auto& first = f.AddStep(0);
    auto& second = f.AddStep(1);
    f.AddStep(2);
    // Gives an item a collider and the helper that guards it. The collider is created enabled, so
    // finding it off after the first frame is the helper's doing.
    auto guard = [&](TestStep& item) -> engine::BoxCollider2D& {
        auto& collider = item.Owner().AddComponent<engine::BoxCollider2D>();
        auto& helper = item.Owner().AddComponent<helpers::EnableDraggableColliderOnStep>();
        helper._draggableItem = HandleOf<game::NewScripts::StepItem>(&item);
        helper._collider = HandleOf<engine::Collider2D>(&collider);
        return collider;
    };
    auto& firstCollider = guard(first);
    auto& secondCollider = guard(second);
    f.Start();
    // One frame lets the helpers switch the colliders off and begin to listen; without it the
    // announcement of step 1 could be missed.
    f.world.RunFrames(1);
    EXPECT_FALSE(firstCollider.Enabled());
    EXPECT_FALSE(secondCollider.Enabled());
    first.Finish();
    // Finishing the first item announces step 1, which concerns the second item only.
    EXPECT_FALSE(firstCollider.Enabled());
    EXPECT_TRUE(secondCollider.Enabled());
    second.Finish();
    EXPECT_TRUE(secondCollider.Enabled()) << "never switched off again";
}

TEST(EnableBehaviourAfterDependencies, ComesOnOnceAGroupIsDoneAndNeverWithoutGroups) {
    LevelFixture f;
    auto& whisk = f.AddStep(0);
    f.AddStep(1);
    f.AddStep(2);
    // One target for each helper: the guarded one waits for the whisk, the unguarded one belongs
    // to a helper with no groups at all.
    auto& guarded = f.root->CreateChild("Guarded").AddComponent<engine::BoxCollider2D>();
    auto& unguarded = f.root->CreateChild("Unguarded").AddComponent<engine::BoxCollider2D>();
    auto& helper = f.root->CreateChild("Unlock").AddComponent<helpers::EnableBehaviourAfterDependencies>();
    helper._behaviour = HandleOf<engine::Component>(&guarded);
    game::NewScripts::StepItemGroup group;
    group.Items = {HandleOf<game::NewScripts::StepItem>(&whisk)};
    helper._dependencies = {group};
    // An empty list is not read as "nothing left to wait for": this helper switches its target off
    // and leaves it off.
    auto& empty = f.root->CreateChild("Never").AddComponent<helpers::EnableBehaviourAfterDependencies>();
    empty._behaviour = HandleOf<engine::Component>(&unguarded);
    f.Start();
    f.world.RunFrames(1);
    EXPECT_FALSE(guarded.Enabled());
    EXPECT_FALSE(unguarded.Enabled());
    whisk.Finish();
    EXPECT_TRUE(guarded.Enabled());
    EXPECT_FALSE(unguarded.Enabled());
    guarded.SetEnabled(false);
    // Raises the step event by hand after the target was switched off. A helper still subscribed
    // would find its group done and switch the target on again.
    f.controller->StepIndexChanged.Invoke();
    EXPECT_FALSE(guarded.Enabled()) << "once for good: it no longer listens";
}

// Three alternative paths under one chooser, each with an item, a StepPath and a reward that
// starts hidden. The three vectors run in parallel, so index i means the same path in all of them.
// The pointers are borrowed from the scene and are not deleted here.
struct PathsFixture : LevelFixture {
    std::vector<TestStep*> activators;
    std::vector<engine::Object*> paths, rewards;
    engine::Object* shared = nullptr;

    PathsFixture() {
        auto& chooser = root->CreateChild("Paths");
        auto& stepPaths = chooser.AddComponent<helpers::StepPaths>();
        shared = &root->CreateChild("Shared");
        // Starts visible and has to go once a path is completed.
        stepPaths._objectsToDisable = {HandleOf(shared)};
        for (int i = 0; i < 3; ++i) {
            auto& pathObject = chooser.CreateChild("Path" + std::to_string(i));
            auto& activator = AddStep(0, &pathObject);
            activator.JoinGroup();  // the paths are one step; only the chosen one matters here
            auto& reward = root->CreateChild("Reward" + std::to_string(i));
            reward.SetActive(false);
            auto& path = pathObject.AddComponent<helpers::StepPath>();
            // The completion of this item is what selects the path.
            path._pathActivator = HandleOf<game::NewScripts::StepItem>(&activator);
            path._objectToEnable = {HandleOf(&reward)};
            stepPaths._paths.push_back(HandleOf(path));
            activators.push_back(&activator);
            paths.push_back(&pathObject);
            rewards.push_back(&reward);
        }
        AddStep(1);
    }
    // Reads each path's own active flag in index order, so that a test can compare all three at
    // once.
    std::vector<bool> PathsShown() const {
        std::vector<bool> shown;
        for (auto* path : paths)
            shown.push_back(path->ActiveSelf());
        return shown;
    }
};

TEST(StepPaths, TheFirstCompletedPathWinsAndALaterOneTakesOver) {
    PathsFixture f;
    f.Start();
    // The winner stays and its reward comes, while the two other paths and the shared object go.
    f.activators[1]->Finish();
    EXPECT_EQ(f.PathsShown(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(f.rewards[1]->ActiveSelf());
    EXPECT_FALSE(f.shared->ActiveSelf());

    // A hidden path's item can still complete (a test finishes it by hand): its objects come and the
    // earlier winner is hidden in turn.
    f.activators[0]->Finish();
    // Path 0 was hidden by the first choice and is not brought back; path 1 is hidden now, so none
    // is left.
    EXPECT_EQ(f.PathsShown(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(f.rewards[0]->ActiveSelf());
}

TEST(DraggableCompositePiece, ThePieceLeavesThePictureWhileHeldAndOnceDone) {
    DragFixture f;
    auto& cherry = f.AddStep(0);
    f.AddStep(1);
    auto& cake = f.root->CreateChild("Cake");
    auto& picture = cake.AddComponent<engine::SpriteRenderer>(f.Sprite("cake_cherry").Shared());
    auto& composite = cake.AddComponent<game::Composites::CompositeSprite>();
    auto& piece = cherry.Owner().AddComponent<engine::SpriteRenderer>(f.Sprite("cherry").Shared());
    composite._spriteRenderer = HandleOf(picture);
    // The empty set shows the bare cake, the set with the cherry shows the cake with it. The
    // helper only changes which pieces are in the set; the composite picks the sprite.
    composite._combinations = {{{}, f.Sprite("cake_bare")}, {{HandleOf(piece)}, f.Sprite("cake_cherry")}};
    auto& helper = cherry.Owner().AddComponent<helpers::DraggableCompositePiece>();
    helper._draggableItem = HandleOf<game::NewScripts::StepItem>(&cherry);
    helper._compositePiece = HandleOf(piece);
    helper._compositeSprite = HandleOf(composite);
    f.Start();
    // Puts the cherry into the set, which matches the sprite the picture already shows.
    composite.AddPiece(piece);

    // Taking hold removes the piece from the set, letting go puts it back, and finishing takes it
    // out again.
    cherry.InvokeDragStarted();
    EXPECT_EQ(DragFixture::SpriteName(picture), "cake_bare");
    cherry.InvokeDragEnded();
    EXPECT_EQ(DragFixture::SpriteName(picture), "cake_cherry");
    cherry.Finish();
    EXPECT_EQ(DragFixture::SpriteName(picture), "cake_bare");
}

TEST(CompositeSprite, AnUnmatchedSetKeepsThePictureAndTheFirstEqualSetWins) {
    DragFixture f;
    auto& bowl = f.root->CreateChild("Bowl");
    auto& picture = bowl.AddComponent<engine::SpriteRenderer>(f.Sprite("bowl").Shared());
    auto& a = bowl.CreateChild("A").AddComponent<engine::SpriteRenderer>();
    auto& b = bowl.CreateChild("B").AddComponent<engine::SpriteRenderer>();
    auto& composite = bowl.AddComponent<game::Composites::CompositeSprite>();
    composite._spriteRenderer = HandleOf(picture);
    // The first entry names piece a twice and still equals the set {a}. Both entries therefore
    // match after AddPiece(a), and their order in the list decides.
    composite._combinations = {{{HandleOf(a), HandleOf(a)}, f.Sprite("with_a")},
                               {{HandleOf(a)}, f.Sprite("with_a_later")}};
    f.Start();
    composite.AddPiece(a);
    EXPECT_EQ(DragFixture::SpriteName(picture), "with_a");
    composite.AddPiece(b);
    EXPECT_EQ(DragFixture::SpriteName(picture), "with_a") << "no combination for {a, b}";
    // A marker sprite that no combination holds: once it is gone, the composite must have picked
    // again.
    picture.SetSprite(f.Sprite("moved").Shared());
    // The set changes from {a, b} back to {a}, so the marker gives way to with_a.
    composite.RemovePiece(b);
    composite.RemovePiece(b);  // not present: no re-pick
    EXPECT_EQ(DragFixture::SpriteName(picture), "with_a");
    picture.SetSprite(f.Sprite("moved").Shared());
    composite.AddPiece(a);
    EXPECT_EQ(DragFixture::SpriteName(picture), "moved") << "already present: no re-pick";
}

TEST(CompositeSprite, ADestroyedPieceLeavesTheSetAndThePicture) {
    DragFixture f;
    auto& bowl = f.root->CreateChild("Bowl");
    auto& picture = bowl.AddComponent<engine::SpriteRenderer>(f.Sprite("bowl").Shared());
    auto& a = bowl.CreateChild("A").AddComponent<engine::SpriteRenderer>();
    auto& b = bowl.CreateChild("B").AddComponent<engine::SpriteRenderer>();
    auto& c = bowl.CreateChild("C").AddComponent<engine::SpriteRenderer>();
    auto& composite = bowl.AddComponent<game::Composites::CompositeSprite>();
    composite._spriteRenderer = HandleOf(picture);
    composite._combinations = {{{HandleOf(a), HandleOf(b)}, f.Sprite("with_a_b")},
                               {{HandleOf(b)}, f.Sprite("with_b")},
                               {{HandleOf(b), HandleOf(c)}, f.Sprite("with_b_c")}};
    f.Start();
    composite.AddPiece(a);
    composite.AddPiece(b);
    // Stops the test if the starting picture is wrong, since the later checks build on it.
    ASSERT_EQ(DragFixture::SpriteName(picture), "with_a_b");

    a.Owner().Destroy();
    // Two frames give the destruction time to take effect. The test does not call RemovePiece(),
    // so the composite has to notice the loss by itself.
    f.world.RunFrames(2);
    EXPECT_EQ(DragFixture::SpriteName(picture), "with_b") << "the destroyed piece is still drawn";
    // {b, c} has an entry. With the destroyed piece still counted the set would be {a, b, c},
    // which has none, and the picture would stay with_b.
    composite.AddPiece(c);
    EXPECT_EQ(DragFixture::SpriteName(picture), "with_b_c") << "the destroyed piece is still counted";
}

}  // namespace
}  // namespace leveltest
