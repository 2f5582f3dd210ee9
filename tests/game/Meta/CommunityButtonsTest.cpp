/*
 * Checks the buttons that send a player out of the game, from the click through the link or share
 * sheet to the saved flag, the analytics event and the fate of the button itself. A copy marked
 * PartOfHud is for one use: a click that really opens its link or sheet sets a flag in the
 * community data and removes the copy. A level started with the Discord flag already set removes
 * its screen copies too, while menu copies stay. The fixture's services record what was opened,
 * shared, saved and reported, and the tests read their results from there.
 */
#include <gtest/gtest.h>

#include "MetaFixture.h"
#include "game/Community/DiscordButton.h"
#include "game/Community/InviteFriends/InviteFriendsButton.h"
#include "game/Community/ShareButton.h"
#include "game/Extras/UrlButton.h"

namespace metatest {
namespace {

using game::Community::DiscordButton;
using game::Community::ShareButton;
using game::Extras::UrlButton;

constexpr const char* kCommunity = "https://community.example/kitchen";

// Community link buttons: two copies on the heads-up display and one in a menu.
struct CommunityLevel : MetaLevel {
    // These initialisers run after the MetaLevel base is built, so root exists when LinkButton
    // hangs buttons on it, and all three are wired before a test calls Start.
    DiscordButton& hudA = LinkButton("HudA", true);
    DiscordButton& hudB = LinkButton("HudB", true);
    DiscordButton& menuCopy = LinkButton("Menu", false);

    // Puts the button, its link and the community component on one object and joins them by
    // handles, which is also how ButtonOf finds the part to click. Call it before Start, as the
    // tests do, because a screen copy acts on the saved flag when the level starts.
    DiscordButton& LinkButton(const std::string& name, bool partOfHud, const std::string& url = kCommunity) {
        engine::ui::Button& button = Button(*root, name);
        auto& link = button.Owner().AddComponent<UrlButton>();
        link._button = engine::HandleOf(button);
        link._url = url;
        auto& community = button.Owner().AddComponent<DiscordButton>();
        community.PartOfHud = partOfHud;
        community._urlButton = engine::HandleOf(link);
        return community;
    }
    static engine::ui::Button& ButtonOf(DiscordButton& community) {
        return *community.Owner().GetComponent<engine::ui::Button>();
    }
    bool Flag() const { return holder->CommunityData->HideDiscordHudButton.Value(); }
};

TEST(CommunityButtons, AClickOnEitherScreenCopyRemovesBothForGoodAndTheMenuCopyStays) {
    // Each screen copy takes a turn as the clicked one, with fresh save data, since a click on
    // either must remove both.
    for (int which = 0; which < 2; ++which) {
        auto data = std::make_shared<game::SaveLoad::Data::SaveDataHolder>();
        // Handles are used here because they turn false once their object is destroyed, which a
        // plain reference could not show.
        engine::Handle<DiscordButton> a, b, menu;
        {
            CommunityLevel f;
            // Both levels use this one community data object, so the flag set by the click here is
            // still set for the next level. The swap must come before Start, when the screen
            // copies act on the flag.
            f.holder->CommunityData = data->CommunityData;
            f.Start();
            a = engine::HandleOf(f.hudA);
            b = engine::HandleOf(f.hudB);
            menu = engine::HandleOf(f.menuCopy);
            CommunityLevel::ButtonOf(which == 0 ? f.hudA : f.hudB).Click();
            EXPECT_EQ(f.urls->opened, std::vector<std::string>{kCommunity});
            EXPECT_TRUE(f.Flag());
            ASSERT_EQ(f.saves->Count("CommunityData"), 1u);
            EXPECT_EQ(f.saves->Last("CommunityData")["HideDiscordHudButton"], true);
            EXPECT_EQ(f.Designs("DiscordHUD"), 1u);
            f.world.RunFrames(1);
            EXPECT_FALSE(a) << "both screen copies go at the end of the frame";
            EXPECT_FALSE(b);
            EXPECT_TRUE(menu);
            CommunityLevel::ButtonOf(*menu).Click();
            EXPECT_EQ(f.Designs("DiscordMenu"), 1u);
            EXPECT_EQ(f.urls->opened.size(), 2u);
            EXPECT_EQ(f.saves->Count("CommunityData"), 1u) << "a menu copy never touches the flag";
        }
        // The next scene, with the saved flag: the screen copies remove themselves at creation.
        CommunityLevel next;
        next.holder->CommunityData = data->CommunityData;
        next.Start();
        // The handle still resolves at this point: removal is requested during Start and carried
        // out in the frame that follows. After that frame hudA refers to a destroyed object, so
        // only the handle is read.
        auto hud = engine::HandleOf(next.hudA);
        EXPECT_TRUE(hud && hud->Owner().IsDestroyRequested()) << "at its creation";
        next.world.RunFrames(1);
        EXPECT_FALSE(hud);
        EXPECT_TRUE(next.urls->opened.empty());
        EXPECT_EQ(next.saves->Count("CommunityData"), 0u);
    }
}

// A link that goes nowhere is not opened, so the screen copy must not take the click as its one use.
class CommunityLink : public ::testing::TestWithParam<const char*> {};

TEST_P(CommunityLink, ThatIsNotAWebLinkOpensNothingAndTheScreenCopyStays) {
    CommunityLevel f;
    DiscordButton& bad = f.LinkButton("Bad", true, GetParam());
    f.Start();
    CommunityLevel::ButtonOf(bad).Click();
    f.world.RunFrames(1);
    EXPECT_TRUE(f.urls->opened.empty());
    EXPECT_FALSE(f.Flag());
    EXPECT_EQ(f.saves->Count("CommunityData"), 0u);
    EXPECT_EQ(f.Designs("DiscordHUD"), 0u);
    EXPECT_FALSE(bad.IsDestroyRequested());
}

// Three of the values carry a scheme that is not a web one. The last is a bare host name, which is
// refused too and not completed with a scheme.
INSTANTIATE_TEST_SUITE_P(Links, CommunityLink,
                         ::testing::Values("", "ftp://files.example/a", "javascript:alert(1)",
                                           "file:///etc/passwd", "community.example"));

TEST(CommunityButtons, AScreenCopyStaysWhenTheSystemCouldNotOpenTheLink) {
    CommunityLevel f;
    // The link is valid here but the opener reports failure. The one use is spent only on a
    // successful opening, so the player can try again.
    f.urls->result = false;
    f.Start();
    CommunityLevel::ButtonOf(f.hudA).Click();
    f.world.RunFrames(1);
    EXPECT_FALSE(f.Flag());
    EXPECT_FALSE(f.hudA.IsDestroyRequested());
}

// The button is declared before shareButton because the second is added to the first's object, and
// members are initialised in declaration order.
struct ShareLevel : MetaLevel {
    engine::ui::Button& button = Button(*root, "Share");
    ShareButton& shareButton = button.Owner().AddComponent<ShareButton>();
    std::vector<std::string> order;

    ShareLevel() { shareButton._button = engine::HandleOf(button); }
};

TEST(ShareButton, ClickedFollowsTheSheetsOpeningAndTheResultArrivesLater) {
    ShareLevel f;
    engine::LogCapture log;
    f.Start();
    f.shareButton.SetUrl("https://store.example/game");
    // The callback runs inside Click, so it can see that the share was already handed over; the
    // order list checked afterwards shows that it ran exactly once.
    f.shareButton.Clicked.Add([&] {
        f.order.push_back("Clicked");
        EXPECT_EQ(f.share->pending.size(), 1u) << "the sheet is open when Clicked is raised";
    });
    f.button.Click();
    EXPECT_EQ(f.Designs("ShareResult"), 0u);
    ASSERT_EQ(f.order, std::vector<std::string>{"Clicked"});
    EXPECT_EQ(f.share->pending.at(0).url, "https://store.example/game");

    f.root->Destroy();  // the answer may come after the button is gone
    f.world.RunFrames(1);
    // The result must still be reported with no button left, so handling the answer cannot depend
    // on the button. The fixture's button references are dead by now, and only its services may be
    // used.
    ASSERT_TRUE(f.share->Answer(engine::ShareResult::NotShared, "Mail"));
    ASSERT_EQ(f.Designs("ShareResult"), 1u);
    const engine::sdk::EventFields expected{{"result", "NotShared"}, {"target", "Mail"}};
    EXPECT_EQ(f.gameAnalytics->designEvents.back().fields, expected);
    EXPECT_TRUE(
        log.Contains("[Share] Share https://store.example/game result: NotShared, selected app: Mail"));
}

TEST(ShareButton, ALinkThatIsNotAWebLinkIsNotShared) {
    for (const char* url : {"", "mailto:someone@example.com", "store.example/game"}) {
        // A new level for each address keeps a share or click of one round from being counted in
        // the next.
        ShareLevel f;
        f.Start();
        f.shareButton.SetUrl(url);
        int clicks = 0;
        f.shareButton.Clicked.Add([&] { ++clicks; });
        f.button.Click();
        EXPECT_TRUE(f.share->pending.empty()) << url;
        EXPECT_EQ(clicks, 0) << url;
    }
}

TEST(InviteFriendsButton, SharesTheStoreLinkThenTheScreenCopyHidesForGood) {
    MetaLevel f;
    auto config = std::make_shared<game::Community::InviteFriends::InviteFriendsConfig>();
    config->AndroidUrl = "https://store.example/cooking";
    engine::Handle<game::Community::InviteFriends::InviteFriendsButton> copies[2];
    // Copy 0 is the screen copy and copy 1 the menu one. They are set up alike except for
    // PartOfHud, so the different events and the removal below come from that flag.
    for (int i = 0; i < 2; ++i) {
        engine::ui::Button& button = MetaLevel::Button(*f.root, "Invite" + std::to_string(i));
        auto& share = button.Owner().AddComponent<ShareButton>();
        share._button = engine::HandleOf(button);
        auto& invite = button.Owner().AddComponent<game::Community::InviteFriends::InviteFriendsButton>();
        invite.PartOfHud = i == 0;
        invite._shareButton = engine::HandleOf(share);
        invite._config = MetaLevel::Config(config);
        copies[i] = engine::HandleOf(invite);
    }
    f.Start();
    copies[0]->Owner().GetComponent<engine::ui::Button>()->Click();
    ASSERT_EQ(f.share->pending.size(), 1u);
    EXPECT_EQ(f.share->pending.at(0).url, "https://store.example/cooking");
    // The flag is set while the share is still unanswered, so what the player goes on to choose in
    // the sheet does not matter.
    EXPECT_TRUE(f.holder->CommunityData->HideInviteFriendsHudButton.Value());
    EXPECT_EQ(f.Designs("ShareHUD"), 1u);
    f.world.RunFrames(1);
    EXPECT_FALSE(copies[0]);
    ASSERT_TRUE(copies[1]);
    copies[1]->Owner().GetComponent<engine::ui::Button>()->Click();
    EXPECT_EQ(f.Designs("invite_friend_button"), 1u);
    // Two, because the first share was never answered and is still pending beside the new one.
    EXPECT_EQ(f.share->pending.size(), 2u);
}

}  // namespace
}  // namespace metatest
