/*
 * Plays levels with several stages and checks how finished steps move the progress bar.
 * ProgressFixture picks the bar type through a fake remote config and wires a tracker to the
 * controller and a bar manager to the menu; tests then add bars and stages, call Start, finish
 * steps and read the fill amounts. Bars and stages must be in place before Start, since the bar is
 * chosen by type and by the number of stages with steps. Fills are animated, so tests run some
 * frames before reading settled values.
 */
#include <gtest/gtest.h>

#include "../Levels/LevelFixture.h"
#include "engine/ui/Image.h"
#include "game/Analytics/AbTesting/RemoteConfigManager.h"
#include "game/LevelProgress/LevelProgressBar.h"
#include "game/LevelProgress/LevelProgressBarManager.h"
#include "game/LevelProgress/LevelProgressTracker.h"
#include "game/SaveLoad/JsonObjectSerializer.h"

namespace leveltest {
namespace {

using game::Analytics::AbTesting::ProgressBarType;
using game::LevelProgress::LevelProgressBar;

// A level with a tracker, a bar manager in its menu and bars built in code: for each kind its own list,
// one bar per segment count asked for.
struct ProgressFixture : LevelFixture {
    game::LevelProgress::LevelProgressTracker* tracker = nullptr;
    game::LevelProgress::LevelProgressBarManager* manager = nullptr;
    engine::Object* managerObject = nullptr;

    explicit ProgressFixture(ProgressBarType type) {
        gameAnalytics->remoteConfigsReady = true;
        // The type is written by its enum name, as the config text would carry it, so the name has
        // to match what the config reader accepts.
        gameAnalytics->remoteConfigs = "{\"InterstitialType\": \"LevelStart\", \"ProgressBarType\": \"" +
                                       engine::EnumToString(type) + "\"}";
        auto remote = std::make_shared<game::Analytics::AbTesting::RemoteConfigManager>(
            std::static_pointer_cast<engine::sdk::IGameAnalytics>(gameAnalytics));
        game::SaveLoad::JsonObjectSerializer serializer;
        engine::StartTask(engine::TaskOwner::Project(world), remote->Initialize(serializer), "RemoteConfig");
        // Bound before any test calls Start, so the level's components can find the chosen type as
        // they start.
        world.ProjectContainer().BindInstance(remote);

        tracker = &root->AddComponent<game::LevelProgress::LevelProgressTracker>();
        controller->_levelProgressTracker = engine::HandleOf(*tracker);
        managerObject = &root->CreateChild("ProgressBars");
        manager = &managerObject->AddComponent<game::LevelProgress::LevelProgressBarManager>();
        menu->_levelProgressBar = engine::HandleOf(*manager);
    }

    LevelProgressBar& AddBar(ProgressBarType type, int segments) {
        game::LevelProgress::LevelProgressBarsWithType* list = nullptr;
        for (auto& entry : manager->_bars)
            if (entry.Type == type) list = &entry;
        if (!list) {
            // The pointer is taken after the push, because growing the list may move its entries.
            manager->_bars.push_back({type, {}});
            list = &manager->_bars.back();
        }
        auto& object = managerObject->CreateChild(engine::EnumToString(type) + std::to_string(segments));
        // Bars begin switched off, so one found active after Start was switched on by the level
        // and not by this setup.
        object.SetActive(false);
        auto& bar = object.AddComponent<LevelProgressBar>();
        bar._segmentsCount = segments;
        for (int i = 0; i < segments; ++i) {
            auto& fill = object.CreateChild("Fill" + std::to_string(i)).AddComponent<engine::ui::Image>();
            auto& icon = object.CreateChild("Icon" + std::to_string(i)).AddComponent<engine::ui::Image>();
            fill.SetFillAmount(0.5f);  // anything: Init must set it
            icon.SetFillAmount(0.5f);
            // A segment gets one fill and a single icon part, which is why Icon reads part 0.
            bar._fills.push_back({engine::HandleOf(fill), {engine::HandleOf(icon)}});
        }
        list->Bars.push_back(engine::HandleOf(bar));
        return bar;
    }

    // Stages with these step counts, each holding that many steps (a stage of 0 holds one step).
    std::vector<std::vector<TestStep*>> AddTiers(const std::vector<int>& stepCounts) {
        std::vector<std::vector<TestStep*>> steps;
        // Ids run on across the stages: {2, 2, 1, 0} gives ids 0-1, 2-3, 4 and 5. The last stage
        // declares no steps, yet its one step can still be finished to move the level on.
        int id = 0;
        for (int count : stepCounts) {
            auto& tierObject = AddTier();
            tiers.back()->_stepsAmount = count;
            steps.emplace_back();
            for (int i = 0; i < std::max(count, 1); ++i)
                steps.back().push_back(&AddStep(id++, &tierObject));
        }
        return steps;
    }

    void NextTier() {
        controller->ChangeTier(0.0f, *smoke);
        // Gives the stage change time to finish before the caller completes steps of the new
        // stage.
        world.RunFrames(70);
    }

    // Segments count from 0 and the index is not checked, so it must be below the bar's segment
    // count.
    static float Fill(const LevelProgressBar& bar, int segment) {
        return bar._fills[static_cast<size_t>(segment)]._fill->FillAmount();
    }
    static float Icon(const LevelProgressBar& bar, int segment) {
        return bar._fills[static_cast<size_t>(segment)]._iconParts[0]->FillAmount();
    }
};

TEST(LevelProgress, NoneShowsNothingCountsNothingAndHidesNothing) {
    ProgressFixture f(ProgressBarType::None);
    // A bar is listed even for None, so it stays hidden because of the type and not because there
    // was nothing to show.
    auto& bar = f.AddBar(ProgressBarType::None, 2);
    auto& stars = f.AddBar(ProgressBarType::StarPerTier, 2);
    auto steps = f.AddTiers({1, 1});
    f.Start();
    EXPECT_TRUE(f.tracker->TiersProgresses().empty());
    EXPECT_FALSE(bar.Owner().ActiveSelf());
    EXPECT_FALSE(stars.Owner().ActiveSelf());
    steps[0][0]->Finish();
    f.NextTier();
    steps[1][0]->Finish();
    ASSERT_TRUE(f.controller->LevelEnded());
    // At 60 frames a second this is 2 s, longer than the delay after which a used bar hides, so a
    // wrong hide would show here.
    f.world.RunFrames(120);
    EXPECT_TRUE(f.managerObject->ActiveSelf());
    EXPECT_FLOAT_EQ(ProgressFixture::Fill(stars, 0), 0.5f) << "untouched";
}

TEST(LevelProgress, SingleStarFollowsTheWholeLevelWhicheverStagesTheStepsFellIn) {
    struct Case {
        int inFirst, inSecond;
    };
    // Each split finishes 5 of the 4 + 6 = 10 steps, so the star must stand at 0.5 whether they
    // came as 4 + 1, 2 + 3 or 0 + 5.
    for (Case c : {Case{4, 1}, Case{2, 3}, Case{0, 5}}) {
        SCOPED_TRACE(std::to_string(c.inFirst) + " + " + std::to_string(c.inSecond));
        ProgressFixture f(ProgressBarType::SingleStar);
        auto& star = f.AddBar(ProgressBarType::SingleStar, 1);
        auto steps = f.AddTiers({4, 6});
        // The steps' ids go from 0 to 9, so a last step of 100 keeps the level from ending during
        // the test.
        f.controller->customLastStep = true;
        f.controller->lastStep = 100;  // the test completes steps out of their stages
        f.Start();
        ASSERT_TRUE(star.Owner().ActiveSelf());
        EXPECT_FLOAT_EQ(ProgressFixture::Fill(star, 0), 0.0f);
        EXPECT_FLOAT_EQ(ProgressFixture::Icon(star, 0), 0.0f);
        for (int i = 0; i < c.inFirst; ++i)
            steps[0][static_cast<size_t>(i)]->Finish();
        f.NextTier();
        for (int i = 0; i < c.inSecond; ++i)
            steps[1][static_cast<size_t>(i)]->Finish();
        f.world.RunFrames(30);
        EXPECT_FLOAT_EQ(ProgressFixture::Fill(star, 0), 0.5f);
        EXPECT_FLOAT_EQ(ProgressFixture::Icon(star, 0), 0.0f);
    }
}

TEST(LevelProgress, StagesWithStepsChooseTheBarWithThatManySegments) {
    ProgressFixture f(ProgressBarType::StarPerTier);
    auto& two = f.AddBar(ProgressBarType::StarPerTier, 2);
    auto& three = f.AddBar(ProgressBarType::StarPerTier, 3);
    auto& marks = f.AddBar(ProgressBarType::MarkPerTier, 3);
    // Three of the four stages have steps, so the three-segment bar is wanted. The two-segment bar
    // has the wrong count and the mark bar the wrong type.
    auto steps = f.AddTiers({2, 2, 1, 0});
    f.Start();
    EXPECT_EQ(f.tracker->TiersProgresses().size(), 3u);
    EXPECT_FALSE(two.Owner().ActiveSelf());
    EXPECT_FALSE(marks.Owner().ActiveSelf());
    ASSERT_TRUE(three.Owner().ActiveSelf());
    EXPECT_EQ(f.manager->ActiveBar(), &three);
    // AddBar left these at 0.5, so zeros show that the chosen bar was really initialised.
    for (int s = 0; s < 3; ++s) {
        EXPECT_FLOAT_EQ(ProgressFixture::Fill(three, s), 0.0f);
        EXPECT_FLOAT_EQ(ProgressFixture::Icon(three, s), 0.0f);
    }

    steps[0][0]->Finish();
    f.world.RunFrames(30);
    EXPECT_FLOAT_EQ(ProgressFixture::Fill(three, 0), 0.5f);
    EXPECT_FLOAT_EQ(ProgressFixture::Icon(three, 0), 0.0f);
    steps[0][1]->Finish();
    // 10 frames are about 0.17 s, inside the quarter second of the fill; 40 more leave time for
    // both the fill and the icon that follows it.
    f.world.RunFrames(10);
    EXPECT_LT(ProgressFixture::Fill(three, 0), 1.0f) << "the fill takes a quarter second";
    f.world.RunFrames(40);
    EXPECT_FLOAT_EQ(ProgressFixture::Fill(three, 0), 1.0f);
    EXPECT_FLOAT_EQ(ProgressFixture::Icon(three, 0), 1.0f) << "the icon fills once the stage is full";

    f.NextTier();
    // One of the two steps of the second stage gives 0.5 in segment 1, while segment 2 must not
    // move.
    steps[1][0]->Finish();
    f.world.RunFrames(30);
    EXPECT_FLOAT_EQ(ProgressFixture::Fill(three, 1), 0.5f) << "segment 1 follows stage 2";
    EXPECT_FLOAT_EQ(ProgressFixture::Fill(three, 2), 0.0f);
}

// The delay is scaled game time: a panel that pauses the game in between holds the bar up.
TEST(LevelProgress, BarHidesOneAndAQuarterSecondsOfPlayAfterTheLevelEnds) {
    struct Case {
        const char* name;
        int pausedFrames;  // frames a panel pauses the game for, half a second after the end
    };
    for (const Case& c : {Case{"played on", 0}, Case{"paused for three seconds", 180}}) {
        SCOPED_TRACE(c.name);
        ProgressFixture f(ProgressBarType::MarkPerTier);
        f.AddBar(ProgressBarType::MarkPerTier, 1);
        auto& settings = f.AddPanel("Settings");
        auto steps = f.AddTiers({1});
        f.Start();
        steps[0][0]->Finish();
        ASSERT_TRUE(f.controller->LevelEnded());
        // Half a second of play before the panel opens. With the 42 and 6 frames after it closes,
        // play reaches 72 and then 78 frames, on either side of the 75 that make 1.25 s.
        f.world.RunFrames(30);
        settings.Set(true, true);
        f.world.RunFrames(c.pausedFrames);
        // In the paused case 210 frames have run by now, 3.5 s, so a delay counted in real time
        // would already have hidden the bar.
        EXPECT_TRUE(f.managerObject->ActiveSelf());
        settings.Set(false, false);
        f.world.RunFrames(42);  // 1.2 s of play
        EXPECT_TRUE(f.managerObject->ActiveSelf());
        f.world.RunFrames(6);  // 1.3 s of play
        EXPECT_FALSE(f.managerObject->ActiveSelf());
    }
}

// Counts that fit no entry or no segment are dropped: the level must go on to its end.
TEST(LevelProgress, StepsOutsideTheBarChangeNothingAndTheLevelGoesOn) {
    struct Case {
        const char* name;
        ProgressBarType type;
        std::vector<int> tierSteps;
        int barSegments;
        bool fillsUnchanged;
    };
    // In the second case one stage has steps, so the one-segment bar fits by count, but that stage
    // is at index 1 and the bar has just segment 0. In the third, two stages ask for two segments
    // and the bar has three. In the last, the total is 0, so there is no fraction to show.
    const std::vector<Case> cases = {
        {"stage without steps in play", ProgressBarType::StarPerTier, {1, 0}, 1, false},
        {"stage past the bar's segments", ProgressBarType::StarPerTier, {0, 1}, 1, true},
        {"no bar with that many segments", ProgressBarType::MarkPerTier, {1, 1}, 3, true},
        {"single star over stages without steps", ProgressBarType::SingleStar, {0, 0}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressFixture f(c.type);
        auto& bar = f.AddBar(c.type, c.barSegments);
        auto steps = f.AddTiers(c.tierSteps);
        f.Start();
        // Taken after Start, so the comparison begins from what the bar's own setup left and not
        // from the 0.5 given by AddBar.
        const std::vector<float> before = [&] {
            std::vector<float> fills;
            for (int s = 0; s < c.barSegments; ++s)
                fills.push_back(ProgressFixture::Fill(bar, s));
            return fills;
        }();
        // Index 0 exists even for a stage declared with 0 steps, because AddTiers gives it one.
        steps[0][0]->Finish();
        f.NextTier();
        steps[1][0]->Finish();
        f.world.RunFrames(30);
        EXPECT_TRUE(f.controller->LevelEnded());
        // The first case is left out because its first stage has a step that does count and fills
        // the segment.
        if (c.fillsUnchanged) {
            for (int s = 0; s < c.barSegments; ++s)
                EXPECT_FLOAT_EQ(ProgressFixture::Fill(bar, s), before[static_cast<size_t>(s)]);
        }
    }
}

}  // namespace
}  // namespace leveltest
