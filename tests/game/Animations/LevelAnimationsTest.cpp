/*
 * Runs small timed animation components in a headless world and checks what they show, move and
 * play, and when. AnimationWorld supplies the world and a sound double, and the structs derived
 * from it build one component each with its fields filled in. Most tests switch an object on,
 * advance frames and compare game time and visible state with the expected schedule; the
 * SitoKakaoAnim tests instead start its action as a task. Components that begin work on being
 * enabled are added to an object that is already off, so nothing starts before the setup is
 * complete.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "../Levels/LevelFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/objects/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tasks/Tasks.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "game/Animations/CustomAnimation.h"
#include "game/Animations/CustomAnimationSounds.h"
#include "game/ChangeAnimatorSpeedOnAwake.h"
#include "game/FadeAnim.h"
#include "game/FinishAnim.h"
#include "game/SitoKakaoAnim.h"

namespace animations_test {
namespace {

using engine::Object;

// A running scene (the world's active one) with the sound service double bound.
struct AnimationWorld {
    // Declared in the base so that it exists before the derived structs' reference members, whose
    // initialisers create objects in it.
    engine::World world;
    std::shared_ptr<leveltest::FakeAudioService> audio = std::make_shared<leveltest::FakeAudioService>();

    AnimationWorld() {
        engine::Log::SetConsoleEnabled(false);
        // Both calls are made for their effect on the world; the returned values are dropped.
        engine::TaskScheduler::Of(world);
        engine::TweenRunner::Of(world);
        world.ProjectContainer().BindInstance<game::Audio::IAudioService>(audio);
    }
    Object& Create(const std::string& name) { return world.ActiveScene().CreateObject(name); }
    double Now() const { return world.GetTime().TimeSinceStart(); }
    // Runs frames until this much game time has passed since `from`.
    void RunUntil(double from, double seconds) {
        // The end is measured from `from`, not from the call, so two calls with the same `from`
        // give points on one timeline: 0.7 and then 3.0 runs 2.3 s more. The 1e-6 slack keeps a
        // sum of frame steps that lands just under the target from costing an extra frame. The
        // last argument caps the number of frames.
        world.RunUntil([&] { return Now() - from >= seconds - 1e-6; }, 100000);
    }
    static std::shared_ptr<engine::AudioClip> Clip(const char* name) {
        return std::make_shared<engine::AudioClip>(name, 1.0);
    }
};

// --- the scripted timed step ---

struct Sways : AnimationWorld {
    Object& pot = Create("Pot");
    game::SitoKakaoAnim& anim = pot.AddComponent<game::SitoKakaoAnim>();
    std::vector<Object*> kakao, tarelka;

    Sways() {
        // Index i of both lists belongs to the same stage number, which is what Stages() prints.
        for (int i = 0; i < 3; ++i) {
            kakao.push_back(&pot.CreateChild("Kakao" + std::to_string(i)));
            tarelka.push_back(&pot.CreateChild("Tarelka" + std::to_string(i)));
            anim._stageKakao.push_back(engine::HandleOf(kakao.back()));
            anim._stageKakaoTarelka.push_back(engine::HandleOf(tarelka.back()));
        }
    }
    // Which stages are on, as "K1 T0".
    std::string Stages() const {
        // Each entry ends with a blank, the last one too, so expected strings must be written as
        // "K1 T0 " to match.
        std::string on;
        for (int i = 0; i < 3; ++i)
            if (kakao[i]->ActiveSelf()) on += "K" + std::to_string(i) + " ";
        for (int i = 0; i < 3; ++i)
            if (tarelka[i]->ActiveSelf()) on += "T" + std::to_string(i) + " ";
        return on;
    }
    float X() const { return pot.Position().x; }
};

TEST(SitoKakaoAnim, SwitchesTheStagesEveryHalfSecondWhileSwayingAndEndsAfterTwoSeconds) {
    Sways w;
    auto& runner = w.Create("Step");
    const double start = w.Now();
    auto run = engine::StartTask(runner, w.anim.Execute());
    // Per half second: the stages seen in it and the sway's farthest points.
    struct Leg {
        // A set, because a leg is right only if one single combination was seen in it on every
        // sampled frame.
        std::set<std::string> stages;
        float minX = 1e9f, maxX = -1e9f;
    };
    // The sixth leg collects everything from 2.5 s on, since the index below is clamped to 5.
    std::vector<Leg> legs(6);
    double completedAt = -1;
    auto note = [&] {
        const double t = w.Now() - start;
        // The slack puts a frame on a boundary into the leg it opens: 0.4999999 s gives index 1.
        // Without it that frame would add the next stage to leg 0 and break the exact set
        // comparison.
        Leg& leg = legs[std::min<size_t>(5, static_cast<size_t>((t + 1e-6) / 0.5))];
        leg.stages.insert(w.Stages());
        leg.minX = std::min(leg.minX, w.X());
        leg.maxX = std::max(leg.maxX, w.X());
        if (completedAt < 0 && run.IsCompleted()) completedAt = t;
    };
    // Sampled before any frame has run, so the first stage must already be set when StartTask
    // returns.
    note();
    w.world.RunUntil(
        [&] {
            note();
            return w.Now() - start > 3.0;
        },
        1000);

    EXPECT_EQ(legs[0].stages, std::set<std::string>{"K0 "});
    EXPECT_EQ(legs[1].stages, std::set<std::string>{"K1 T0 "});
    EXPECT_EQ(legs[2].stages, std::set<std::string>{"K2 T1 "});
    EXPECT_EQ(legs[3].stages, std::set<std::string>{"T2 "});
    // A move's end point falls on the first sample of the following leg, so each far point is
    // looked for one leg after its move began: 1.5 at 0.5 s, 0.5 at 1.0 s, 1.5 at 1.5 s and 0.5 at
    // 2.0 s.
    EXPECT_FLOAT_EQ(legs[1].maxX, 1.5f) << "the first move reaches 1.5 as the second stage begins";
    EXPECT_FLOAT_EQ(legs[2].minX, 0.5f);
    EXPECT_FLOAT_EQ(legs[3].maxX, 1.5f);
    EXPECT_FLOAT_EQ(legs[4].minX, 0.5f);
    EXPECT_NEAR(completedAt, 2.0, 2.0 / 60);
    EXPECT_TRUE(run.IsSucceeded());
    // The action completes at about 2 s with the pot at 0.5; the final move to 1.0 goes on after
    // that, which is why sampling lasts until 3 s.
    EXPECT_FLOAT_EQ(w.X(), 1.0f) << "the last move is not awaited";
}

TEST(SitoKakaoAnim, CutShortInItsSecondWaitItKeepsTheStagesAndStartsNoFurtherMove) {
    Sways w;
    auto& runner = w.Create("Step");
    const double start = w.Now();
    auto run = engine::StartTask(runner, w.anim.Execute());
    // 0.7 s lies inside the second wait, from 0.5 to 1.0 s, while the pot is on its way from 1.5
    // to 0.5.
    w.RunUntil(start, 0.7);
    w.anim.FinishAction();
    w.world.RunFrames(1);
    EXPECT_TRUE(run.IsSucceeded()) << "a cut ends the action normally";
    EXPECT_EQ(w.Stages(), "K1 T0 ");
    // Goes well past the 2 s an uncut action takes, so a later stage or move would have shown
    // itself.
    w.RunUntil(start, 3.0);
    EXPECT_EQ(w.Stages(), "K1 T0 ");
    EXPECT_FLOAT_EQ(w.X(), 0.5f) << "the move under way went to its end, and nothing after it";
}

TEST(SitoKakaoAnim, DestroyingItsObjectEndsTheActionNormally) {
    Sways w;
    // The task runs on an object of its own, so destroying the pot ends the action through the
    // component and not by taking its runner away.
    auto& runner = w.Create("Step");
    auto run = engine::StartTask(runner, w.anim.Execute());
    w.world.RunFrames(10);
    w.pot.Destroy();
    // From here on the pot may be freed, so only the task handle is asked.
    w.world.RunFrames(2);
    EXPECT_TRUE(run.IsSucceeded());
}

// --- fades and sprite sequences ---

struct Fade : AnimationWorld {
    Object& object = Create("Glaze");
    engine::SpriteRenderer& sprite = object.AddComponent<engine::SpriteRenderer>();
    game::FadeAnim* fade = nullptr;

    explicit Fade(bool fast, bool disable) {
        // Three different colour channels, so a fade that overwrote the colour instead of only its
        // alpha would be noticed.
        sprite.SetColor({1.0f, 0.5f, 0.25f, 1.0f});
        // Switched off before the component is added, so its first enable comes when the test asks
        // for it, with the fields below already set.
        object.SetActive(false);
        fade = &object.AddComponent<game::FadeAnim>();
        fade->_spriteRenderer = engine::HandleOf(sprite);
        fade->_isFadeFastKD = fast;
        fade->disableObj = disable;
    }
    float Alpha() const { return sprite.GetColor().a; }
};

TEST(FadeAnim, FadesInOverOneSecondKeepingTheColour) {
    Fade w(false, true);
    w.object.SetActive(true);
    const double start = w.Now();
    EXPECT_EQ(w.Alpha(), 0.0f);
    w.RunUntil(start, 0.5);
    // One frame changes a one-second linear fade by 1/60, about 0.017, so the tolerance allows
    // roughly one frame of lag.
    EXPECT_NEAR(w.Alpha(), 0.5f, 0.02f);
    w.RunUntil(start, 1.0 + 1.0 / 60);
    EXPECT_EQ(w.Alpha(), 1.0f);
    EXPECT_EQ(w.sprite.GetColor().g, 0.5f);
    EXPECT_TRUE(w.object.ActiveSelf()) << "only the fast mode switches itself off";

    w.object.SetActive(false);
    w.object.SetActive(true);
    EXPECT_EQ(w.Alpha(), 0.0f) << "every enable starts over";
}

TEST(FadeAnim, FastModeShowsTheSpriteAndSwitchesOffInTheSameFrameAfterOneSecond) {
    Fade w(true, true);
    w.object.SetActive(true);
    const double start = w.Now();
    // Stops at whichever change comes first; the two checks after it then hold only if the sprite
    // appeared and the object went off in the same frame.
    w.world.RunUntil([&] { return w.Alpha() > 0 || !w.object.ActiveSelf(); }, 200);
    EXPECT_NEAR(w.Now() - start, 1.0, 1.0 / 60 + 1e-4);
    EXPECT_EQ(w.Alpha(), 1.0f);
    EXPECT_FALSE(w.object.ActiveSelf());
}

TEST(FadeAnim, FastModeWithoutDisableStaysOn) {
    Fade w(true, false);
    w.object.SetActive(true);
    // 30 frames are 0.5 s; the 35 that follow bring the total to 65, about 1.08 s, just past the
    // one-second mark.
    w.world.RunFrames(30);
    EXPECT_EQ(w.Alpha(), 0.0f) << "no gradual fade in the fast mode";
    w.world.RunFrames(35);
    EXPECT_EQ(w.Alpha(), 1.0f);
    EXPECT_TRUE(w.object.ActiveSelf());
}

TEST(FinishAnim, ShowsEachOfFourSpritesForHalfOfTheDefaultTwoSecondsAndEndsOnTheLast) {
    AnimationWorld w;
    auto texture = std::make_shared<engine::Texture>(4, 4);
    auto& object = w.Create("Stars");
    object.SetActive(false);
    auto& image = object.AddComponent<engine::ui::Image>();
    auto& anim = object.AddComponent<game::FinishAnim>();
    anim._image = engine::HandleOf(image);
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (int i = 0; i < 4; ++i) {
        // The four share one texture and rectangle, so only the identity of the sprite object
        // tells them apart.
        sprites.push_back(std::make_shared<engine::Sprite>(texture, engine::PixelRect{0, 0, 4, 4}));
        anim._sprites.emplace_back("star" + std::to_string(i), sprites.back());
    }
    object.SetActive(true);
    const double start = w.Now();
    std::vector<double> shownAt = {0};
    size_t shown = 0;
    EXPECT_EQ(image.sprite, sprites[0]);
    w.world.RunUntil(
        [&] {
            // Looks only for the next sprite in order, so a skipped one leaves the list short and
            // the count check fails.
            if (shown + 1 < sprites.size() && image.sprite == sprites[shown + 1]) {
                ++shown;
                shownAt.push_back(w.Now() - start);
            }
            return w.Now() - start > 3.0;
        },
        1000);
    // An ASSERT, because the loop below indexes four entries.
    ASSERT_EQ(shownAt.size(), 4u);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_NEAR(shownAt[i], 0.5 * i, 1.5 / 60) << i;
    EXPECT_EQ(image.sprite, sprites[3]);

    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(image.sprite, sprites[0]) << "every enable starts over";
    // 0.6 s after the second enable falls in the second sprite's span, 0.5 to 1.0 s.
    w.RunUntil(w.Now(), 0.6);
    EXPECT_EQ(image.sprite, sprites[1]) << "one sequence at a time";
}

TEST(ChangeAnimatorSpeedOnAwake, SetsTheSpeedWhenItsObjectFirstComesOn) {
    AnimationWorld w;
    auto& object = w.Create("Whisk");
    object.SetActive(false);
    auto& animator = object.AddComponent<engine::Animator>();
    auto& change = object.AddComponent<game::ChangeAnimatorSpeedOnAwake>();
    change._animator = engine::HandleOf(animator);
    change._speed = 2.5f;
    // Still the default, as adding the component to an inactive object must not apply the speed
    // yet.
    EXPECT_EQ(animator.Speed(), 1.0f);
    object.SetActive(true);
    EXPECT_EQ(animator.Speed(), 2.5f);
}

// --- the general one-shot animation ---

struct Custom : AnimationWorld {
    Object& object = Create("Lid");
    Object& before = Create("Before");
    Object& replacement = Create("Replacement");
    Object& after = Create("After");
    Object& afterReplacement = Create("AfterReplacement");
    game::Animations::CustomAnimation* anim = nullptr;
    int started = 0;

    explicit Custom(const char* clip) {
        // The object and both replacements start off while `before` and `after` stay on, so each
        // swap shows as a change on both sides.
        object.SetActive(false);
        replacement.SetActive(false);
        afterReplacement.SetActive(false);
        // Its state lasts 0.75 s at the animator's speed.
        auto& animator = object.AddComponent<engine::Animator>();
        // A 1.5 s clip at state speed 2 gives 1.5 / 2 = 0.75 s. The callback yields null, since
        // the clip is described here by its length alone.
        animator.controller = engine::AnimatorController::FromJson(
            engine::Json::parse(R"({"states": [{"name": "Open", "speed": 2, "clip": {"length": 1.5}}]})"),
            [](const std::string&) { return nullptr; });
        anim = &object.AddComponent<game::Animations::CustomAnimation>();
        if (clip) anim->animationSound = engine::AssetRef<engine::AudioClip>(clip, Clip(clip));
        // The first pair is swapped when the animation starts, the second when it finishes.
        anim->objectToSwapList = {engine::HandleOf(&before)};
        anim->newObjectSwapList = {engine::HandleOf(&replacement)};
        anim->afterObjectToSwapList = {engine::HandleOf(&after)};
        anim->afterNewObjectSwapList = {engine::HandleOf(&afterReplacement)};
        anim->Started.Add([this] { ++started; });
    }
};

TEST(CustomAnimation, PlaysOnceWithItsSwapsAndSoundThenSwitchesItselfOffOnce) {
    Custom w("creak");
    w.object.SetActive(true);
    const double start = w.Now();
    EXPECT_EQ(w.started, 1);
    EXPECT_TRUE(w.anim->IsPlaying());
    EXPECT_TRUE(w.replacement.ActiveSelf());
    EXPECT_FALSE(w.before.ActiveSelf());
    EXPECT_EQ(w.audio->Heard(), std::vector<std::string>{"creak #1"}) << "a one-shot it may cut short";
    EXPECT_EQ(w.anim->PlayId(), 1);

    w.world.RunUntil([&] { return !w.object.ActiveSelf(); }, 200);
    EXPECT_NEAR(w.Now() - start, 0.75, 1.0 / 60 + 1e-4);
    EXPECT_FALSE(w.anim->IsPlaying());
    EXPECT_TRUE(w.afterReplacement.ActiveSelf());
    EXPECT_FALSE(w.after.ActiveSelf());
    // Finishing switches the object off, and switching off during play is itself a way to finish,
    // so the exact list guards against a second stop.
    EXPECT_EQ(w.audio->Heard(), (std::vector<std::string>{"creak #1", "stop #1"})) << "the finish runs once";

    w.afterReplacement.SetActive(false);
    w.object.SetActive(true);
    EXPECT_EQ(w.started, 2) << "every enable plays again";
    EXPECT_TRUE(w.anim->IsPlaying());
}

TEST(CustomAnimation, WithoutASoundItPlaysNothingAndKeepsNoPlayId) {
    Custom w(nullptr);
    w.object.SetActive(true);
    // 60 frames are 1 s, beyond the 0.75 s the animation lasts.
    w.world.RunFrames(60);
    EXPECT_FALSE(w.object.ActiveSelf());
    EXPECT_EQ(w.audio->Count("Play"), 0u);
    EXPECT_EQ(w.anim->PlayId(), -1);
}

TEST(CustomAnimation, SwitchedOffWhilePlayingItFinishesAtOnceAndOnlyThen) {
    Custom w("creak");
    // With this off, the object goes inactive only because the test switches it off.
    w.anim->offAnimationAfterComplete = false;
    w.object.SetActive(true);
    w.world.RunFrames(10);
    w.object.SetActive(false);
    EXPECT_FALSE(w.anim->IsPlaying());
    EXPECT_TRUE(w.afterReplacement.ActiveSelf());
    EXPECT_EQ(w.audio->Count("Stop"), 1u);
    // Reset by hand, so a second finish would be seen turning it on again.
    w.afterReplacement.SetActive(false);
    w.world.RunFrames(60);
    EXPECT_EQ(w.audio->Count("Stop"), 1u) << "the cut wait never finishes a second time";
    EXPECT_FALSE(w.afterReplacement.ActiveSelf());
}

TEST(CustomAnimation, KeepsItsObjectOnWhenToldTo) {
    Custom w("creak");
    w.anim->offAnimationAfterComplete = false;
    w.object.SetActive(true);
    w.world.RunFrames(60);
    EXPECT_TRUE(w.object.ActiveSelf());
    EXPECT_FALSE(w.anim->IsPlaying());
    EXPECT_EQ(w.audio->Count("Stop"), 1u);
}

TEST(CustomAnimationSounds, PlaysEachSoundAtItsTimeEvenAfterItsObjectIsGone) {
    AnimationWorld w;
    auto& object = w.Create("Bell");
    object.SetActive(false);
    auto& sounds = object.AddComponent<game::Animations::CustomAnimationSounds>();
    auto clip = AnimationWorld::Clip("ding");
    sounds._sounds = {{engine::AssetRef<engine::AudioClip>("ding", clip), 0.2f},
                      {engine::AssetRef<engine::AudioClip>("ding", clip), 0.5f}};
    object.SetActive(true);
    const double start = w.Now();
    std::vector<double> playedAt;
    bool destroyed = false;  // the object is freed at the end of the frame: ask it nothing after
    w.world.RunUntil(
        [&] {
            // A loop, so that several plays within one frame each get an entry.
            while (playedAt.size() < w.audio->Count("Play"))
                playedAt.push_back(w.Now() - start);
            // 0.3 s lies between the two sounds, so the second has to play without its object.
            if (w.Now() - start >= 0.3 && !destroyed) {
                object.Destroy();
                destroyed = true;
            }
            return w.Now() - start > 1.0;
        },
        200);
    ASSERT_EQ(playedAt.size(), 2u);
    // A sound can start only on a frame, so it may come up to one 1/60 s step late.
    EXPECT_NEAR(playedAt[0], 0.2, 1.0 / 60 + 1e-4);
    EXPECT_NEAR(playedAt[1], 0.5, 1.0 / 60 + 1e-4);
}

}  // namespace
}  // namespace animations_test
