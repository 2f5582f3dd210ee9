/*
 * Checks that the cheat panel removes itself from a running level and leaves play unchanged. A
 * small two-step level is built with or without the panel, started, and run for one frame, after
 * which the panel and its buttons must be gone. Another test does the same with a real level
 * scene.
 */
#include <gtest/gtest.h>

#include "../Levels/LevelSceneFixture.h"
#include "../Meta/MetaFixture.h"
#include "game/Dev/CheatPanel.h"
#include "game/NewScripts/CookingGameController.h"

namespace metatest {
namespace {

using game::Dev::CheatPanel;

// A tiny level with two steps and the panel with its background and three buttons.
struct CheatLevel : MetaLevel {
    // Default member initialisers run before the constructor body, so both steps exist by the time
    // the panel is built.
    leveltest::TestStep& first = AddStep(0);
    leveltest::TestStep& second = AddStep(1);
    engine::Object* panelObject = nullptr;
    engine::Handle<engine::Object> background;
    // Handles rather than pointers, because the buttons are destroyed during the test: a handle
    // then turns false, where a pointer would dangle.
    std::vector<engine::Handle<engine::ui::Button>> buttons;

    explicit CheatLevel(bool withPanel, bool showInEditor = false) {
        if (!withPanel) return;
        panelObject = &root->CreateChild("CheatPanel");
        auto& panel = panelObject->AddComponent<CheatPanel>();
        panel._showInEditor = showInEditor;
        background = engine::HandleOf(&panelObject->CreateChild("Background"));
        panel._background = background;
        for (const char* name : {"ClearSaves", "CompleteLevel", "CompleteStep"})
            buttons.push_back(engine::HandleOf(Button(*panelObject, name)));
        panel._clearPrefsButton = buttons[0];
        panel._completeLevelButton = buttons[1];
        panel._completeStepButton = buttons[2];
    }
};

TEST(CheatPanel, ALevelCarryingItPlaysExactlyLikeOneWithout) {
    std::vector<std::string> events[2];
    for (int with = 0; with < 2; ++with) {
        // Each pass builds a fresh level, the first without the panel and the second with it.
        // Without it the button list is empty and the loops over it do nothing.
        CheatLevel f(with == 1);
        f.Start();
        for (auto& button : f.buttons)
            if (button) button->Click();  // a click in the frame it was made in reaches nothing either
        f.world.RunFrames(1);
        EXPECT_TRUE(f.world.ActiveScene().FindAll<CheatPanel>(true).empty());
        for (auto& button : f.buttons)
            EXPECT_FALSE(button) << "none of its buttons remains";
        EXPECT_EQ(f.controller->CurrentStepIndex, 0) << "no step was finished for the player";
        EXPECT_FALSE(f.controller->LevelEnded());
        f.first.Finish();
        f.second.Finish();
        f.TakeTheFreeReward();
        events[with] = f.DesignEventNames();
        EXPECT_EQ(f.wallet->Get(game::WalletService::ResourceType::Coin), 20);
    }
    EXPECT_EQ(events[0], events[1]);
}

TEST(CheatPanel, RunInTheEditorItDropsItsBackgroundUnlessToldToKeepIt) {
    for (bool keep : {false, true}) {
        CheatLevel f(true, keep);
        // Set before Start, because the panel's decision about its background is checked right
        // after it.
        f.app->editor = true;
        // The raw pointer is good until the next frame: after Start the background is at most
        // marked for destruction, and RunFrames then removes it together with the panel.
        auto* background = f.background.Get();
        f.Start();
        EXPECT_EQ(background->IsDestroyRequested(), !keep);
        f.world.RunFrames(1);
        EXPECT_FALSE(f.world.ActiveScene().Find("Level/CheatPanel"));
    }
}

TEST(CheatPanel, EveryLevelSceneCarriesItAndNoneOfItRemains) {
    leveltest::LevelSceneFixture f;
    f.Load("Level1");
    f.world.RunFrames(1);
    EXPECT_TRUE(f.world.ActiveScene().FindAll<CheatPanel>(true).empty());
    EXPECT_EQ(f.world.ActiveScene().Find("UI/CheatPanel"), nullptr);
    // The Hud shows that the UI was loaded, so the missing panel is not just the result of an
    // empty scene.
    EXPECT_NE(f.world.ActiveScene().Find("UI/Hud"), nullptr);
}

}  // namespace
}  // namespace metatest
