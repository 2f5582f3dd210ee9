#include <gtest/gtest.h>

#include <limits>

#include "GestureFixture.h"
#include "game/LevelActions/ActionMechanics.h"
#include "game/LevelActions/DraggableReactions/AfterStepReactions.h"
#include "game/LevelActions/DraggableReactions/ProgressSounds.h"
#include "game/LevelActions/DraggableReactions/ProgressVisualizers.h"

namespace leveltest {
namespace {

using engine::HandleOf;
namespace reactions = game::LevelActions::DraggableReactions;
using Strings = std::vector<std::string>;

// Something that completes as often as the test says.
class TestCompletable : public engine::Component, public game::NewScripts::ICompletable {
public:
    engine::Event<>& Completed() override { return _completed; }
    // Keeps no state, so a second call raises the event again; the tests for repeated completions
    // rely on that.
    void Complete() { _completed.Invoke(); }

private:
    engine::Event<> _completed;
};

// A step-like object whose progress and drag the test sets by hand.
class TestProgress : public engine::Component,
                     public game::NewScripts::IProgressProvider,
                     public game::NewScripts::IDraggable {
public:
    // Returned by reference, so a listener is attached to the very property that Set changes.
    game::Utilities::Reactives::ReactiveProperty<float>& Progress() override { return _progress; }
    engine::Event<IDraggable&>& DragStarted() override { return _dragStarted; }
    engine::Event<IDraggable&>& DragEnded() override { return _dragEnded; }
    // Nothing is clamped here; the spawner tests go above 1 to get further intervals.
    void Set(float value) { _progress.SetValue(value); }
    // Raises the end without a start before it, which is enough for listeners that react only to
    // the end.
    void EndDrag() { _dragEnded.Invoke(*this); }

private:
    game::Utilities::Reactives::ReactiveProperty<float> _progress;
    engine::Event<IDraggable&> _dragStarted;
    engine::Event<IDraggable&> _dragEnded;
};

// Each reaction gets an object of its own and is linked to the completable here. The caller fills
// in the other fields before Start.
template <class R>
R& AddReaction(DragFixture& f, TestCompletable& completable) {
    auto& reaction = f.root->CreateChild("Reaction").AddComponent<R>();
    reaction._completableMono = engine::Handle<game::NewScripts::ICompletable>(completable, &completable);
    return reaction;
}

TEST(AfterStepReactions, EachCompletionSwitchesTheObjectsAgain) {
    DragFixture f;
    auto& completable = f.root->CreateChild("Step").AddComponent<TestCompletable>();
    auto& spatula = f.root->CreateChild("Spatula");
    spatula.SetActive(false);
    auto& dough = f.root->CreateChild("Dough");
    AddReaction<reactions::EnableObjectsAfterStep>(f, completable)._data = {HandleOf(&spatula)};
    // The second entry is an empty handle, which the reaction has to pass over.
    AddReaction<reactions::DisableObjectsAfterStep>(f, completable)._data = {HandleOf(&dough), {}};
    f.Start();

    completable.Complete();
    EXPECT_TRUE(spatula.ActiveSelf());
    EXPECT_FALSE(dough.ActiveSelf());

    // Both results are undone by hand, so the second completion has something to change.
    spatula.SetActive(false);
    dough.SetActive(true);
    completable.Complete();
    EXPECT_TRUE(spatula.ActiveSelf()) << "no once-only latch";
    EXPECT_FALSE(dough.ActiveSelf());
}

TEST(AfterStepReactions, OnlyTheFirstToggleWhoseConditionsAreShownApplies) {
    DragFixture f;
    auto& completable = f.root->CreateChild("Step").AddComponent<TestCompletable>();
    auto& hiddenBox = f.root->CreateChild("HiddenBox");
    hiddenBox.SetActive(false);
    auto& chocolate = hiddenBox.CreateChild("Chocolate");  // active itself, but not shown
    auto& nuts = f.root->CreateChild("Nuts");
    auto& chocolateCookie = f.root->CreateChild("ChocolateCookie");
    auto& nutCookie = f.root->CreateChild("NutCookie");
    auto& plainCookie = f.root->CreateChild("PlainCookie");
    // All cookies start hidden, so one that is shown later was shown by the reaction.
    for (auto* cookie : {&chocolateCookie, &nutCookie, &plainCookie})
        cookie->SetActive(false);
    auto& reaction = AddReaction<reactions::ConditionalObjectsAfterStep>(f, completable);
    reaction._data.resize(3);
    // This entry comes first but must fail: the chocolate is active itself, yet its parent box is
    // not.
    reaction._data[0].Conditions = {HandleOf(&chocolate)};
    reaction._data[0].ToEnable = {HandleOf(&chocolateCookie)};
    reaction._data[1].Conditions = {HandleOf(&nuts)};
    reaction._data[1].ToEnable = {HandleOf(&nutCookie)};
    // The entry hides its own condition, so it can apply on the first completion but not on the
    // second.
    reaction._data[1].ToDisable = {HandleOf(&nuts)};
    // No conditions at all counts as fulfilled, which makes this the fallback. It has to stand
    // last, or it would win over the entries after it.
    reaction._data[2].ToEnable = {HandleOf(&plainCookie)};
    f.Start();

    completable.Complete();
    EXPECT_FALSE(chocolateCookie.ActiveSelf());
    EXPECT_TRUE(nutCookie.ActiveSelf());
    EXPECT_FALSE(nuts.ActiveSelf());
    // The fallback would apply too, but the search ends at the first match.
    EXPECT_FALSE(plainCookie.ActiveSelf());

    completable.Complete();
    EXPECT_TRUE(plainCookie.ActiveSelf()) << "the nuts are gone; the empty condition list applies";
}

TEST(AfterStepReactions, TheTargetComesOutAboveTheWholeGroup) {
    DragFixture f;
    auto& completable = f.root->CreateChild("Step").AddComponent<TestCompletable>();
    auto& groupObject = f.root->CreateChild("Group");
    auto& group = groupObject.AddComponent<reactions::SpriteRenderersGroup>();
    // The highest order is neither first nor last, so taking either end of the list would fail.
    // The lid is expected one above it, at 7 + 1 = 8.
    for (int order : {3, 7, -2}) {
        auto& renderer = groupObject.CreateChild("R").AddComponent<engine::SpriteRenderer>();
        renderer.SetSortingOrder(order);
        group._spriteRenderers.push_back(HandleOf(renderer));
    }
    auto& emptyGroup = f.root->CreateChild("Empty").AddComponent<reactions::SpriteRenderersGroup>();
    auto& lid = f.root->CreateChild("Lid").AddComponent<engine::SpriteRenderer>();
    // The lid starts hidden, so the test also sees that the reaction switches it on.
    lid.Owner().SetActive(false);
    auto& crumbs = f.root->CreateChild("Crumbs").AddComponent<engine::SpriteRenderer>();
    auto& above = AddReaction<reactions::EnableAndSetMaxSortingAfterStep>(f, completable);
    above._group = HandleOf(group);
    above._target = HandleOf(lid);
    auto& empty = AddReaction<reactions::EnableAndSetMaxSortingAfterStep>(f, completable);
    empty._group = HandleOf(emptyGroup);
    empty._target = HandleOf(crumbs);
    f.Start();

    completable.Complete();
    EXPECT_EQ(lid.GetSortingOrder(), 8);
    EXPECT_TRUE(lid.Owner().ActiveSelf());
    // With no renderers the maximum stays at the lowest int, and the usual one is added to it.
    EXPECT_EQ(crumbs.GetSortingOrder(), std::numeric_limits<int>::min() + 1);
}

// A group already at the top order: there is no order above it, so the target shares the top one
// instead of wrapping round to the bottom of the table.
TEST(AfterStepReactions, AGroupAtTheHighestOrderPutsTheTargetAtTheHighestOrderToo) {
    DragFixture f;
    auto& completable = f.root->CreateChild("Step").AddComponent<TestCompletable>();
    auto& groupObject = f.root->CreateChild("Group");
    auto& group = groupObject.AddComponent<reactions::SpriteRenderersGroup>();
    // Adding one to this maximum would overflow a signed int, which C++ leaves undefined, so the
    // reaction has to stop at the limit.
    for (int order : {3, std::numeric_limits<int>::max()}) {
        auto& renderer = groupObject.CreateChild("R").AddComponent<engine::SpriteRenderer>();
        renderer.SetSortingOrder(order);
        group._spriteRenderers.push_back(HandleOf(renderer));
    }
    auto& lid = f.root->CreateChild("Lid").AddComponent<engine::SpriteRenderer>();
    lid.Owner().SetActive(false);
    auto& above = AddReaction<reactions::EnableAndSetMaxSortingAfterStep>(f, completable);
    above._group = HandleOf(group);
    above._target = HandleOf(lid);
    f.Start();

    completable.Complete();
    EXPECT_EQ(lid.GetSortingOrder(), std::numeric_limits<int>::max());
    EXPECT_TRUE(lid.Owner().ActiveSelf());
}

TEST(AfterStepReactions, TheNextStageComesBehindSmoke) {
    DragFixture f;
    f.AddTier();
    auto& second = f.AddTier();
    f.AddStep(0);
    auto& completable = f.root->CreateChild("Step").AddComponent<TestCompletable>();
    auto& reaction = AddReaction<reactions::TierTransitionAfterStep>(f, completable);
    // Half a second is 30 frames, so the 45 frames run below end after the smoke has appeared but
    // before the stage changes.
    reaction._delay = 0.5f;
    reaction._smoke = HandleOf(*f.smoke);
    f.Start();
    // Only the first tier may show after Start; otherwise the later checks on the second would
    // prove nothing.
    ASSERT_FALSE(second.ActiveSelf());

    completable.Complete();
    f.world.RunFrames(45);
    EXPECT_TRUE(f.smoke->Owner().ActiveSelf()) << "the smoke covers the table after the delay";
    EXPECT_FALSE(second.ActiveSelf());
    // Brings the total to 120 frames, two seconds from the completion, by which time the change is
    // done. Tiers are numbered from 1, so the second is number 2.
    f.world.RunFrames(75);
    EXPECT_EQ(f.controller->ActiveTierNumber(), 2);
    EXPECT_TRUE(second.ActiveSelf());
}

struct ProgressFixture : DragFixture {
    TestProgress* step = nullptr;
    engine::Object* stepObject = nullptr;
    ProgressFixture() {
        stepObject = &root->CreateChild("Sieve");
        step = &stepObject->AddComponent<TestProgress>();
    }
    template <class V>
    V& Add() {
        // The reaction shares the object with TestProgress; no test hands it the progress source
        // through a field.
        return stepObject->AddComponent<V>();
    }
};

TEST(ProgressVisualizers, FadeAndStagesFollowTheProgress) {
    ProgressFixture f;
    auto& sugar = f.root->CreateChild("Sugar").AddComponent<engine::SpriteRenderer>();
    // A tinted colour, so that the red check below can tell a change of alpha alone from a reset
    // to white.
    sugar.SetColor({0.9f, 0.8f, 0.7f, 1.0f});
    // The empty second target must not stop the fade.
    f.Add<reactions::AlphaProgressVisualizer>()._targets = {HandleOf(sugar), {}};
    auto& light = f.root->CreateChild("Light");
    auto& heavy = f.root->CreateChild("Heavy");
    heavy.SetActive(false);
    // Listed from high to low threshold, so the visualizer cannot count on ascending data. Only
    // the object of the highest threshold reached is shown: at 0.6 heavy replaces light.
    f.Add<reactions::ObjectProgressVisualizer>()._data = {{HandleOf(&heavy), 0.6f}, {HandleOf(&light), 0.2f}};
    auto& dough =
        f.root->CreateChild("Dough").AddComponent<engine::SpriteRenderer>(f.Sprite("ball").Shared());
    auto& stages = f.Add<reactions::SpriteProgressVisualizer>();
    stages._renderer = HandleOf(dough);
    stages._data = {{f.Sprite("flat"), 0.9f}, {f.Sprite("half"), 0.4f}};
    f.Start();

    EXPECT_EQ(sugar.GetColor().a, 0.0f) << "drawn at once with the value of the moment";
    EXPECT_FALSE(light.ActiveSelf()) << "below the lowest threshold nothing shows";
    EXPECT_EQ(DragFixture::SpriteName(dough), "ball") << "below the lowest threshold the sprite stays";

    struct Step {
        float progress;
        bool light, heavy;
        const char* sprite;
    };
    // The values cover a rise, a threshold met exactly and a fall. 0.6 already counts as reaching
    // heavy, and going from 1.0 back to 0.5 returns to light and to the half sprite, so nothing
    // latches at the highest stage.
    for (Step s : {Step{0.3f, true, false, "ball"}, Step{0.6f, false, true, "half"},
                   Step{1.0f, false, true, "flat"}, Step{0.5f, true, false, "half"}}) {
        f.step->Set(s.progress);
        EXPECT_EQ(sugar.GetColor().a, s.progress);
        EXPECT_FLOAT_EQ(sugar.GetColor().r, 0.9f);
        EXPECT_EQ(light.ActiveSelf(), s.light) << s.progress;
        EXPECT_EQ(heavy.ActiveSelf(), s.heavy) << s.progress;
        EXPECT_EQ(DragFixture::SpriteName(dough), s.sprite) << s.progress;
    }
}

struct SpawnerFixture : ProgressFixture {
    reactions::ProgressSpritesSpawner* spawner = nullptr;
    engine::Object* point = nullptr;
    SpawnerFixture() {
        point = &root->CreateChild("Falling");
        point->SetPosition({1, 2, 0});
        spawner = &Add<reactions::ProgressSpritesSpawner>();
        // Copies become children of this point, so the tests count its children to count spawns.
        spawner->_spawnPoint = HandleOf(point);
    }
    engine::SpriteRenderer& AddTemplate(const std::string& name) {
        auto& original = root->CreateChild(name);
        original.SetActive(false);
        // Hidden and scaled by 3 so that a copy which kept the template's state would be noticed:
        // copies must be active and have scale 1.
        original.SetLocalScale({3, 3, 1});
        auto& renderer = original.AddComponent<engine::SpriteRenderer>(Sprite(name).Shared());
        spawner->_templates.push_back(HandleOf(renderer));
        return renderer;
    }
    // Lists the sprites in child order, which the tests read as the order of spawning.
    Strings Spawned() const {
        Strings names;
        for (size_t i = 0; i < point->ChildCount(); ++i)
            names.push_back(DragFixture::SpriteName(*point->Child(i).GetComponent<engine::SpriteRenderer>()));
        return names;
    }
};

TEST(ProgressSpritesSpawner, SpawnsEachTimeTheProgressGrewByTheInterval) {
    SpawnerFixture f;
    f.AddTemplate("flake");
    f.Start();

    std::vector<float> spawnedAt;
    // Steps of 0.01 against an interval of 0.24 give four spawns, near 0.24, 0.48, 0.72 and 0.96.
    // Rounding may delay one by a single step, which the tolerance of 0.011 allows for.
    for (int i = 1; i <= 100; ++i) {
        size_t before = f.point->ChildCount();
        f.step->Set(static_cast<float>(i) / 100.0f);
        // Records the spawner's own mark, from which the next interval is measured.
        if (f.point->ChildCount() > before) spawnedAt.push_back(f.spawner->LastSpawnProgress());
    }

    ASSERT_EQ(spawnedAt.size(), 4u);
    EXPECT_EQ(spawnedAt[0], 0.24f);
    for (size_t i = 1; i < spawnedAt.size(); ++i)
        EXPECT_NEAR(spawnedAt[i] - spawnedAt[i - 1], 0.24f, 0.011f);
    engine::Object& copy = f.point->Child(0);
    EXPECT_TRUE(copy.ActiveSelf()) << "the copy shows although its template is hidden";
    EXPECT_EQ(copy.LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(copy.GetComponent<engine::SpriteRenderer>()->GetSortingOrder(), 99);
    EXPECT_EQ(copy.Position(), glm::vec3(1, 2, 0));
}

TEST(ProgressSpritesSpawner, AJumpSpawnsOnceAndAFallWaitsForTheNextInterval) {
    SpawnerFixture f;
    f.AddTemplate("flake");
    f.Start();
    EXPECT_EQ(f.point->ChildCount(), 0u) << "progress 0 spawns nothing";

    // The jump covers four whole intervals but yields one copy, and the mark moves to 1.0.
    f.step->Set(1.0f);
    EXPECT_EQ(f.point->ChildCount(), 1u);
    f.step->Set(0.5f);
    // Only 0.2 above the mark of 1.0, so nothing spawns. If the fall to 0.5 had lowered the mark,
    // this would count as growth of 0.7 and spawn a copy.
    f.step->Set(1.2f);
    EXPECT_EQ(f.point->ChildCount(), 1u);
    // Exactly one interval above the mark, and reaching it is enough.
    f.step->Set(1.24f);
    EXPECT_EQ(f.point->ChildCount(), 2u);
}

TEST(ProgressSpritesSpawner, PicksADifferentTemplateEachTimeTheListAllows) {
    struct Case {
        Strings templates;
        Strings expected;
    };
    for (const Case& c : {Case{{"a", "b"}, {"a", "b", "a", "b"}}, Case{{"a"}, {"a", "a", "a", "a"}}}) {
        SpawnerFixture f;
        for (const auto& name : c.templates)
            f.AddTemplate(name);
        f.Start();
        // Each value is 0.3 above the one before, more than the interval of 0.24, so every Set
        // spawns one copy.
        for (float p : {0.3f, 0.6f, 0.9f, 1.2f})
            f.step->Set(p);
        Strings spawned = f.Spawned();
        ASSERT_EQ(spawned.size(), 4u);
        // With one template the whole sequence is fixed. With two, either may come first, so only
        // neighbours are compared.
        if (c.templates.size() == 1) {
            EXPECT_EQ(spawned, c.expected);
        } else {
            for (size_t i = 1; i < spawned.size(); ++i)
                EXPECT_NE(spawned[i], spawned[i - 1]);
        }
    }
}

// A template listed twice leaves nothing that differs from the last pick: the draw still ends.
TEST(ProgressSpritesSpawner, TheSameTemplateTwiceOrNoneAtAllEndsTheDraw) {
    SpawnerFixture f;
    auto& flake = f.AddTemplate("flake");
    // The list has two entries but one sprite, so a draw that insisted on a different one would
    // never finish.
    f.spawner->_templates.push_back(HandleOf(flake));
    f.Start();
    f.step->Set(0.5f);
    f.step->Set(1.0f);
    EXPECT_EQ(f.Spawned(), (Strings{"flake", "flake"}));

    SpawnerFixture none;
    none.Start();
    none.step->Set(1.0f);
    EXPECT_EQ(none.point->ChildCount(), 0u) << "no templates: nothing to spawn";
    // The mark moves on even though nothing could be spawned.
    EXPECT_EQ(none.spawner->LastSpawnProgress(), 1.0f);
}

TEST(PickOtherThanLast, NeverRepeatsWhenItNeedNotAndEndsWhenItMust) {
    std::vector<int> empty;
    // The predicate tells whether an element equals the last pick. Here it rejects nothing, so the
    // null comes from the empty list alone.
    EXPECT_EQ(game::LevelActions::PickOtherThanLast(empty, [](int) { return false; }), nullptr);
    std::vector<int> same{4, 4, 4};
    // Every element equals the last pick, so a repeat is returned instead of null.
    const int* pick = game::LevelActions::PickOtherThanLast(same, [](int v) { return v == 4; });
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(*pick, 4);
    std::vector<int> mixed{4, 5, 4};
    // Repeated because one draw could hit the 5 by chance; the two 4s must lose each time.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(*game::LevelActions::PickOtherThanLast(mixed, [](int v) { return v == 4; }), 5);
}

struct SoundsFixture : ProgressFixture {
    reactions::ProgressSoundsPlayer* player = nullptr;
    SoundsFixture() {
        player = &Add<reactions::ProgressSoundsPlayer>();
        player->_soundInterval = 0.2f;
    }
    // Each try after the interval has passed.
    void TryAt(float progress) {
        // 13 frames are about 0.217 s. Twelve would be 0.2 s exactly, where rounding could decide
        // whether the interval has passed.
        world.RunFrames(13);
        step->Set(progress);
    }
};

TEST(ProgressSoundsPlayer, SoundsAtMostEveryIntervalAndStopsWhenTheDragEnds) {
    SoundsFixture f;
    f.player->_sounds = {DragFixture::Clip("shake1"), DragFixture::Clip("shake2")};
    f.Start();
    EXPECT_TRUE(f.audio->clipsStarted.empty()) << "progress 0 plays nothing";

    f.TryAt(0.1f);
    // No frame has run since the last try, so this rise stays silent. That is why five changes of
    // progress give four sounds.
    f.step->Set(0.2f);  // within the interval
    f.TryAt(0.15f);     // lower, still positive
    f.TryAt(0.3f);
    f.TryAt(0.4f);
    ASSERT_EQ(f.audio->clipsStarted.size(), 4u);
    // Two clips are listed, so neighbouring sounds must differ, whichever came first.
    for (size_t i = 1; i < f.audio->clipsStarted.size(); ++i)
        EXPECT_NE(f.audio->clipsStarted[i], f.audio->clipsStarted[i - 1]);
    EXPECT_EQ(f.player->QueuedSounds(), 4u);

    f.step->EndDrag();
    // Every queued id is stopped once, and the queue is emptied with it.
    EXPECT_EQ(f.audio->Count("Stop"), 4u);
    EXPECT_EQ(f.player->QueuedSounds(), 0u);
}

TEST(ProgressSoundsPlayer, KeepsNineIdsAndRepeatsAClipListedTwice) {
    SoundsFixture f;
    auto shake = DragFixture::Clip("shake");
    // Both entries are the same clip, so repeating it is the only choice and the player must not
    // fall silent.
    f.player->_sounds = {shake, shake};
    f.Start();
    // Progress runs from 0.05 to 0.55, and each try comes after the interval, so all eleven play.
    // The queue keeps the last nine ids, having dropped the two oldest.
    for (int i = 1; i <= 11; ++i)
        f.TryAt(i / 20.0f);
    EXPECT_EQ(f.audio->clipsStarted, Strings(11, "shake"));
    EXPECT_EQ(f.player->QueuedSounds(), 9u);
}

TEST(ProgressSoundsPlayer, AnEmptyListPlaysNothing) {
    SoundsFixture f;
    f.Start();
    // The progress is positive and the interval has passed, so only the missing clips keep the
    // player silent.
    f.TryAt(0.5f);
    EXPECT_EQ(f.audio->Count("Play"), 0u);
}

}  // namespace
}  // namespace leveltest
