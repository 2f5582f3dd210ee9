/*
 * Runs a wallet counter in a UI world, advanced by a set number of frames, and reads its label to
 * see how the number follows the balance. The fixture binds one wallet in the world's project
 * container and fills it with 20 coins and 3 hints; the tests build a counter with ShowCounter,
 * run two frames so that it shows the starting balance, then change the wallet and run more. Label
 * and counter are null until ShowCounter has run.
 */
#include <gtest/gtest.h>

#include "WalletFixture.h"
#include "engine/ui/Text.h"
#include "game/WalletService/WalletResourceView.h"
#include "support/DeclaredFields.h"
#include "support/UiWorld.h"

namespace wallet_test {
namespace {

class WalletResourceViewTest : public ::testing::Test {
protected:
    // The save service holds a reference to this vector, so it is declared ahead of the wallet and
    // is destroyed after it.
    std::vector<std::string> journal;
    testing_support::UiWorld ui;
    std::shared_ptr<game::SaveLoad::Data::SaveDataHolder> holder =
        std::make_shared<game::SaveLoad::Data::SaveDataHolder>();
    std::shared_ptr<game::WalletService::Wallet> wallet = std::make_shared<game::WalletService::Wallet>(
        holder, std::make_shared<RecordingSaveService>(journal));
    engine::ui::Text* label = nullptr;
    engine::Object* counter = nullptr;

    WalletResourceViewTest() {
        engine::Log::SetConsoleEnabled(false);
        ui.world.ProjectContainer().BindInstance<game::WalletService::IWallet>(wallet);
        // Init comes before the credits because Add throws for a type that has no balance entry
        // yet.
        wallet->Init();
        wallet->Add(ResourceType::Coin, 20);
        wallet->Add(ResourceType::HintConsumable, 3);
    }

    // The batch stays open until the function returns, so the view is added and given both its
    // fields within it.
    void ShowCounter(ResourceType type) {
        engine::World::Batch batch(ui.world);
        counter = &ui.Element("CoinCounter", {0, 480}, {200, 80}).Owner();
        label = &counter->AddComponent<engine::ui::Text>();
        auto& view = counter->AddComponent<game::WalletService::WalletResourceView>();
        testing_support::SetField(view, "_resourceType", type);
        testing_support::SetField(view, "_amountText", engine::HandleOf(*label));
    }
    void Frames(int count) { ui.world.RunFrames(count); }
};

TEST_F(WalletResourceViewTest, ShowsTheBalanceOfItsType) {
    ShowCounter(ResourceType::HintConsumable);
    Frames(2);
    EXPECT_EQ(label->GetText(), "3");
}

TEST_F(WalletResourceViewTest, CountsUpToTheNewBalanceWithinATenthOfASecond) {
    ShowCounter(ResourceType::Coin);
    Frames(2);
    ASSERT_EQ(label->GetText(), "20");
    wallet->Add(ResourceType::Coin, 60);
    Frames(2);
    // Strictly between 20 and 80: a jump to the end fails here, and so does a count that has not
    // begun.
    const int midway = std::stoi(label->GetText());
    EXPECT_GT(midway, 20);
    EXPECT_LT(midway, 80);
    Frames(6);  // 0.1 s and the frame the tween began in
    EXPECT_EQ(label->GetText(), "80");
}

TEST_F(WalletResourceViewTest, CountsWhileTheGameIsPaused) {
    ShowCounter(ResourceType::Coin);
    Frames(2);
    ui.world.GetTime().SetTimeScale(0);
    wallet->Add(ResourceType::Coin, 60);
    // The same eight frames as in the test above, now with game time standing still, so the count
    // has to run on unscaled time.
    Frames(8);
    EXPECT_EQ(label->GetText(), "80");
}

TEST_F(WalletResourceViewTest, TheLastChangeLeavesTheFinalNumber) {
    ShowCounter(ResourceType::Coin);
    Frames(2);
    wallet->Add(ResourceType::Coin, 60);
    Frames(2);
    // The count from 20 to 80 is still under way when the balance drops to 80 - 75 = 5; were it
    // left running, it could write its own end value last.
    wallet->Withdraw(ResourceType::Coin, 75);
    Frames(10);
    EXPECT_EQ(label->GetText(), "5");
}

TEST_F(WalletResourceViewTest, IgnoresOtherTypes) {
    ShowCounter(ResourceType::Coin);
    Frames(2);
    wallet->Add(ResourceType::HintConsumable, 10);
    Frames(10);
    EXPECT_EQ(label->GetText(), "20");
}

TEST_F(WalletResourceViewTest, FollowsTheWalletOnlyWhileEnabled) {
    ShowCounter(ResourceType::Coin);
    Frames(2);
    counter->SetActive(false);
    wallet->Add(ResourceType::Coin, 5);
    Frames(10);
    EXPECT_EQ(label->GetText(), "20");
    // The 5 coins came while the counter was inactive and raised no count, so enabling has to read
    // the balance afresh: 20 + 5 = 25.
    counter->SetActive(true);
    Frames(10);
    EXPECT_EQ(label->GetText(), "25") << "enabled again, it shows the balance of now";

    counter->Destroy();
    Frames(1);
    EXPECT_NO_THROW(wallet->Add(ResourceType::Coin, 5)) << "a destroyed counter is no longer called";
}

}  // namespace
}  // namespace wallet_test
