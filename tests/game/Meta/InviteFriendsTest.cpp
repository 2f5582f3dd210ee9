/*
 * Checks the popup that invites friends after the player has been idle on certain levels. The
 * manager arms at the level's start if the level is listed and was not the last one shown, counts
 * idle time frame by frame, and opens the popup through the menu's panels. Opening records and
 * saves the armed level and sends an event; closing or sharing then ends the popup's Show task.
 * Tests set the level and the finger first and then run frames, 60 to a second.
 */
#include <gtest/gtest.h>

#include "MetaFixture.h"
#include "game/Community/InviteFriends/InviteFriendsManager.h"
#include "game/Community/InviteFriends/InviteFriendsPopup.h"

namespace metatest {
namespace {

using game::Community::InviteFriends::InviteFriendsManager;
using game::Community::InviteFriends::InviteFriendsPopup;

// The popup (in the menu's registry) and its manager, armed on the level indices 1 and 4 after 5 s.
struct InviteLevel : MetaLevel {
    // Shared with the manager through its asset reference; the constructor fills in the link and
    // the listed levels.
    std::shared_ptr<game::Community::InviteFriends::InviteFriendsConfig> config =
        std::make_shared<game::Community::InviteFriends::InviteFriendsConfig>();
    engine::Object& popupObject = root->CreateChild("InviteFriends");
    InviteFriendsPopup& popup = popupObject.AddComponent<InviteFriendsPopup>();
    engine::Object& content = popupObject.CreateChild("Root");
    engine::ui::Button& close = Button(content, "Close");
    engine::ui::Button& shareButton = Button(content, "Share");
    game::Community::ShareButton& popupShare =
        shareButton.Owner().AddComponent<game::Community::ShareButton>();
    InviteFriendsManager& manager = root->CreateChild("Invite").AddComponent<InviteFriendsManager>();
    leveltest::TestPanel& blocker = AddPanel("Blocker");

    // The content starts hidden, so its active flag tells whether the popup is open. The handles
    // are set here, before StartOn runs the level.
    InviteLevel() {
        config->AndroidUrl = "https://store.example/cooking";
        config->_levelsToShowPanel = {1, 4};
        content.SetActive(false);
        popupShare._button = engine::HandleOf(shareButton);
        popup._root = engine::HandleOf(&content);
        popup._closeButton = engine::HandleOf(close);
        popup._shareButton = engine::HandleOf(popupShare);
        menu->_panels.push_back(engine::HandleOf<game::UI::UiPanel>(&popup));
        manager._config = Config(config);
        AddStep(0);
    }
    // The level index must be stored before Start, because the manager decides then whether to arm
    // and remembers that index.
    void StartOn(int level) {
        holder->ProgressData->Level = level;
        Start();
    }
    // The finger goes down (or up) before the next frame.
    void Finger(bool down) {
        pointer->SetButton(down);
        pointer->BeginFrame();
    }
    // Stays at -1 as long as the popup has not been shown.
    int LastShown() const { return holder->CommunityData->InviteFriendsPopupLastShownLevel; }
};

TEST(InviteFriends, AHeldFingerKeepsTheIdleTimeAtZeroAndABlockFreezesIt) {
    InviteLevel f;
    f.StartOn(1);
    ASSERT_TRUE(f.manager.IsArmed());
    f.world.RunFrames(60);
    EXPECT_NEAR(f.manager.TimePassed(), 1.0f, 1e-3f);
    f.Finger(true);
    // Ten seconds is twice the idle limit, so the popup would have opened if held time were
    // counted.
    f.world.RunFrames(600);
    EXPECT_EQ(f.manager.TimePassed(), 0.0f) << "ten seconds held";
    f.Finger(false);
    f.world.RunFrames(60);
    EXPECT_NEAR(f.manager.TimePassed(), 1.0f, 1e-3f) << "counted again from 0";
    // Blocks input while the game runs on. The idle time then neither grows nor resets: it is
    // still 1 s after 600 frames.
    f.blocker.Set(true, false);
    f.world.RunFrames(600);
    EXPECT_NEAR(f.manager.TimePassed(), 1.0f, 1e-3f) << "stands still while input is blocked";
    f.Finger(true);
    f.world.RunFrames(1);
    EXPECT_EQ(f.manager.TimePassed(), 0.0f) << "a touch still resets it";
    f.Finger(false);
    f.blocker.Set(false, false);
    f.world.RunFrames(30);
    EXPECT_NEAR(f.manager.TimePassed(), 0.5f, 1e-3f);
    EXPECT_FALSE(f.content.ActiveSelf());
}

TEST(InviteFriends, OpensInTheFrameTheIdleTimeReachesFiveSecondsAndRecordsTheArmedLevel) {
    InviteLevel f;
    f.StartOn(4);
    // The level index may change under it (the level's end stores the next one): the armed one counts.
    f.holder->ProgressData->Level = 5;
    // Stops about three frames short of the limit (0.05 s at 60 frames a second), so the wait of
    // at most 4 frames below pins the opening to the frame that crosses 5 s.
    f.world.RunUntil([&] { return f.manager.TimePassed() >= 4.95f; }, 400);
    EXPECT_FALSE(f.content.ActiveSelf());
    EXPECT_TRUE(f.world.RunUntil([&] { return f.content.ActiveSelf(); }, 4));
    EXPECT_GE(f.manager.TimePassed(), 5.0f);
    EXPECT_FALSE(f.manager.IsArmed());
    EXPECT_TRUE(f.gameUi->IsGameInputBlocked());
    EXPECT_EQ(f.LastShown(), 4);
    ASSERT_EQ(f.saves->Count("CommunityData"), 1u);
    EXPECT_EQ(f.saves->Last("CommunityData")["InviteFriendsPopupLastShownLevel"], 4);
    EXPECT_EQ(f.Designs("invite_friend_pop_up_show"), 1u);
}

TEST(InviteFriends, TheLevelsEndDisarmsIt) {
    InviteLevel f;
    f.StartOn(1);
    f.world.RunFrames(60);
    // Ends the level after one idle second. The ten seconds that follow would be enough to open
    // the popup if the manager were still armed.
    f.controller->EndLevel(true);
    f.world.RunFrames(600);
    EXPECT_FALSE(f.manager.IsArmed());
    EXPECT_EQ(f.LastShown(), -1);
    EXPECT_EQ(f.saves->Count("CommunityData"), 0u);
    EXPECT_EQ(f.Designs("invite_friend_pop_up_show"), 0u);
}

TEST(InviteFriends, AnUnlistedLevelOrTheLevelLastShownNeverArms) {
    // The first pair is a level outside the list with nothing shown before; the second is a listed
    // level that was the last one shown. Each fails just one of the two conditions for arming.
    for (auto [level, lastShown] : {std::pair{2, -1}, std::pair{1, 1}}) {
        InviteLevel f;
        f.holder->CommunityData->InviteFriendsPopupLastShownLevel = lastShown;
        f.StartOn(level);
        f.world.RunFrames(600);
        EXPECT_FALSE(f.manager.IsArmed()) << level;
        EXPECT_FALSE(f.content.ActiveSelf()) << level;
    }
}

TEST(InviteFriends, SharingFromThePopupClosesItAndTheResultFollows) {
    InviteLevel f;
    f.StartOn(1);
    f.world.RunUntil([&] { return f.content.ActiveSelf(); }, 400);
    // The manager has already opened the popup. This further Show gives the test a task of its
    // own, whose end can be watched.
    auto shown = engine::StartTask(f.popup, f.popup.Show("https://store.example/cooking"), "again");
    f.shareButton.Click();
    EXPECT_FALSE(f.content.ActiveSelf());
    EXPECT_FALSE(f.gameUi->IsGameInputBlocked());
    EXPECT_EQ(f.Designs("invite_friend_pop_up"), 1u);
    ASSERT_EQ(f.share->pending.size(), 1u);
    EXPECT_EQ(f.share->pending.at(0).url, "https://store.example/cooking");
    // The popup closes within the click, but the waiting task only resumes when frames run.
    f.world.RunFrames(2);
    EXPECT_TRUE(shown.IsSucceeded()) << "Show ends once the popup is closed";
    // The answer arrives after the popup has closed, so reporting the result must not depend on
    // the popup being open.
    f.share->Answer(engine::ShareResult::Shared, "Chat");
    EXPECT_EQ(f.Designs("ShareResult"), 1u);
}

TEST(InviteFriends, TheCloseButtonClosesItWithoutSharing) {
    InviteLevel f;
    f.StartOn(1);
    f.world.RunUntil([&] { return f.content.ActiveSelf(); }, 400);
    f.close.Click();
    EXPECT_FALSE(f.content.ActiveSelf());
    EXPECT_EQ(f.Designs("invite_friend_pop_up_close"), 1u);
    EXPECT_TRUE(f.share->pending.empty());
}

}  // namespace
}  // namespace metatest
