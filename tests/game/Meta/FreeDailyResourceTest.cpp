/*
 * Places free claim widgets in a meta level with a fixed clock and follows a claim from the button
 * through the wallet to the stored next time and its save. Widgets are added, and stored times
 * seeded, before Start, because the first state of button and countdown is read right after it.
 * Time moves when a test advances the clock, and a frame must then run before the countdown text
 * and the button are read.
 */
#include <gtest/gtest.h>

#include <deque>

#include "MetaFixture.h"
#include "engine/device/Clock.h"
#include "game/Extras/FreeDailyResource.h"

namespace metatest {
namespace {

using game::Extras::FreeDailyResource;
using game::WalletService::ResourceType;

// The clock stands at 09:15:30 plus 1234567 ticks of 100 ns, so a stored time that lost its
// fraction would show up in the comparisons.
struct FreeClaimLevel : MetaLevel {
    struct Widget {
        FreeDailyResource* claim;
        engine::ui::Button* button;
        engine::Object* claimed;
        engine::ui::Text* countdown;
    };
    std::deque<Widget> widgets;  // references to its widgets stay valid

    FreeClaimLevel() { clock->Set(engine::MakeUtc(2024, 5, 1, 9, 15, 30) + engine::Ticks(1234567)); }

    Widget& AddWidget(ResourceType type = ResourceType::Coin) {
        engine::ui::Button& button = Button(*root, "Free" + std::to_string(widgets.size()));
        auto& claimed = button.Owner().CreateChild("Claimed");
        // The text hangs under the claimed object, so hiding that object once the claim is open
        // again hides the countdown too.
        auto& countdown = claimed.CreateChild("Time").AddComponent<engine::ui::Text>();
        auto& claim = button.Owner().AddComponent<FreeDailyResource>();
        claim._resourceType = type;
        claim._claimButton = engine::HandleOf(button);
        claim._alreadyClaimedObject = engine::HandleOf(&claimed);
        claim._timeBeforeClaim = engine::HandleOf(countdown);
        widgets.push_back({&claim, &button, &claimed, &countdown});
        return widgets.back();
    }
    std::map<ResourceType, std::string>& Stored() { return holder->ResourcesData->NextFreeClaimDateTime; }
};

// A widget that went (by itself, or with its level) no longer listens to the wallet: the next change of
// a balance would otherwise call it after its end.
TEST(FreeDailyResource, AWidgetThatWentNoLongerListensToTheWallet) {
    for (bool withItsLevel : {false, true}) {
        SCOPED_TRACE(withItsLevel ? "with its level" : "by itself");
        FreeClaimLevel f;
        // Counted before the widget exists, so other listeners of the level do not disturb the
        // comparison.
        const size_t before = f.wallet->Listeners();
        auto& w = f.AddWidget();
        f.Start();
        ASSERT_EQ(f.wallet->Listeners(), before + 1) << "a widget follows the balance";
        if (withItsLevel)
            f.world.ReplaceScene(f.world.NewScene("Next"));
        else
            w.claim->Owner().Destroy();
        f.world.RunFrames(1);
        // Stops the test here on failure, since the Add below would call into a destroyed widget.
        ASSERT_EQ(f.wallet->Listeners(), before) << "still subscribed after its end";
        f.wallet->Add(ResourceType::Coin, 1);
        EXPECT_EQ(f.wallet->Get(ResourceType::Coin), 1);
    }
}

TEST(FreeDailyResource, AClaimPaysOneWritesTheNextTimeInUtcAndTheCountdownReads24Hours) {
    FreeClaimLevel f;
    auto& w = f.AddWidget();
    f.Start();
    EXPECT_TRUE(w.claim->CanClaim()) << "nothing stored: claimable at once";
    EXPECT_TRUE(w.button->IsInteractable());
    EXPECT_FALSE(w.claimed->ActiveSelf());
    w.button->Click();
    EXPECT_EQ(f.wallet->Get(ResourceType::Coin), 1);
    // Exactly 24 hours on from the click, with the seven decimals kept.
    EXPECT_EQ(f.Stored().at(ResourceType::Coin), "2024-05-02T09:15:30.1234567Z");
    EXPECT_EQ(f.saves->Last("ResourcesData")["NextFreeClaimDateTime"]["Coin"], "2024-05-02T09:15:30.1234567Z")
        << "saved with the coin";
    EXPECT_FALSE(w.button->IsInteractable());
    EXPECT_TRUE(w.claimed->ActiveSelf());
    // A countdown that dropped the fraction would now read 23:59:59.
    f.clock->Advance(std::chrono::milliseconds(10));
    f.world.RunFrames(1);
    EXPECT_EQ(w.countdown->GetText(), "24:00:00") << "23:59:59.99 rounded up";
}

TEST(FreeDailyResource, TheCountdownEndsAtZeroAndTheClaimIsOfferedAgain) {
    FreeClaimLevel f;
    // The fraction equals the clock's, so exactly 3601 seconds remain.
    f.Stored()[ResourceType::Coin] = "2024-05-01T10:15:31.1234567Z";  // an hour and a second from now
    auto& w = f.AddWidget();
    f.Start();
    EXPECT_FALSE(w.claim->CanClaim());
    f.world.RunFrames(1);
    EXPECT_EQ(w.countdown->GetText(), "01:00:01");
    // Half a second remains: the text rounds it up to one second and the button stays locked until
    // the moment itself.
    f.clock->Advance(std::chrono::seconds(3601) - std::chrono::milliseconds(500));
    f.world.RunFrames(1);
    EXPECT_EQ(w.countdown->GetText(), "00:00:01");
    EXPECT_FALSE(w.button->IsInteractable());
    // Nothing remains now, and the exact moment already counts as claimable.
    f.clock->Advance(std::chrono::milliseconds(500));
    f.world.RunFrames(1);
    EXPECT_EQ(w.countdown->GetText(), "00:00:00");
    EXPECT_TRUE(w.button->IsInteractable());
    EXPECT_FALSE(w.claimed->ActiveSelf());
}

TEST(FreeDailyResource, ASecondWidgetOfTheSameResourceDoesNotPayTheSameDayAgain) {
    FreeClaimLevel f;
    auto& first = f.AddWidget();
    auto& second = f.AddWidget();
    auto& hints = f.AddWidget(ResourceType::HintConsumable);
    f.Start();
    first.button->Click();
    // No frame ran since the first click, so the refusal cannot depend on a per-frame refresh of
    // the second widget.
    second.button->Click();
    EXPECT_EQ(f.wallet->Get(ResourceType::Coin), 1) << "one day, one claim";
    EXPECT_FALSE(second.claim->CanClaim());
    EXPECT_TRUE(second.claimed->ActiveSelf());
    EXPECT_TRUE(hints.claim->CanClaim()) << "each resource has its own time";
    hints.button->Click();
    EXPECT_EQ(f.wallet->Get(ResourceType::HintConsumable), 1);
}

TEST(FreeDailyResource, AStoredTimeInAnotherZoneIsTheSameMomentAndAnUnreadableOneIsClaimable) {
    FreeClaimLevel f;
    // Reading the digits without the offset would put this three hours ahead and lock the coin.
    f.Stored()[ResourceType::Coin] = "2024-05-01T12:15:30.0000000+03:00";  // 09:15:30 UTC: passed
    // Text that is not a time is treated like no stored time, so a damaged entry does not lock the
    // player out.
    f.Stored()[ResourceType::TimerConsumable] = "tomorrow";
    auto& coin = f.AddWidget();
    auto& timer = f.AddWidget(ResourceType::TimerConsumable);
    f.Start();
    EXPECT_TRUE(coin.claim->CanClaim());
    EXPECT_TRUE(timer.claim->CanClaim());
}

}  // namespace
}  // namespace metatest
