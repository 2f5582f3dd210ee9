// The wallet over the save service that the device uses: what reaches the file, and when.
#include <gtest/gtest.h>

#include <filesystem>

#include "../SaveLoad/SaveFixture.h"
#include "WalletFixture.h"
#include "game/SaveLoad/SaveLoadServiceAssembly.h"

namespace wallet_test {
namespace {

// The base fixture supplies the folder and Await. It is constructed before the members below,
// whose initialisers already use the folder's path.
class WalletSaveFileTest : public saveload_test::SaveFixture {
protected:
    // With IsEditor false the records go to the persistent folder, so the project folder can stay
    // empty.
    std::shared_ptr<game::SaveLoad::Contracts::ISaveLoadService> service =
        game::SaveLoad::AssembleSaveLoadService(
            {.IsEditor = false, .ProjectDataFolder = {}, .PersistentDataFolder = folder.Path()});
    std::shared_ptr<game::SaveLoad::Data::SaveDataHolder> holder =
        std::make_shared<game::SaveLoad::Data::SaveDataHolder>();
    game::WalletService::Wallet wallet{holder, service};
    std::filesystem::path file = folder.Path() / "ResourcesData.data";

    WalletSaveFileTest() { Await(service->InitializeAsync()); }

    // Asks the save service and not the holder, so a change that exists only in the wallet's
    // memory does not show in the result.
    std::shared_ptr<game::WalletService::ResourcesData> ReadBack() {
        return Await(service->LoadAsync<game::WalletService::ResourcesData>());
    }
};

TEST_F(WalletSaveFileTest, RefusedAmountsWriteNoFile) {
    // The balance is set by hand because Init saves, and that would create the very file whose
    // absence is checked. 41 is one more than the 40 held.
    holder->ResourcesData->Resources = {{ResourceType::Coin, 40}};
    EXPECT_THROW(wallet.Add(ResourceType::Coin, 0), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(wallet.Add(ResourceType::Coin, -5), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(wallet.Withdraw(ResourceType::Coin, 41), engine::InvalidOperationException);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(WalletSaveFileTest, AnUnsavedChangeReachesTheFileOnlyWithForceSave) {
    wallet.Init();
    wallet.Add(ResourceType::Coin, 5, false);
    // Init saved a zero for each type, so the key exists and still reads 0; the 5 is only in the
    // holder so far.
    EXPECT_EQ(ReadBack()->Resources.at(ResourceType::Coin), 0);
    wallet.ForceSave();
    EXPECT_EQ(ReadBack()->Resources.at(ResourceType::Coin), 5);
}

TEST_F(WalletSaveFileTest, APendingTransactionReadBackEqualsTheOneWritten) {
    wallet.Init();
    // Booking does not check the balance: a withdrawal of 3 is accepted while the balance is 0.
    // The two entries differ in all three fields, and the comparison covers their order too.
    const ResourceTransaction booked{ResourceTransactionType::Withdraw, ResourceType::HintConsumable, 3};
    wallet.AddTransaction(booked);
    wallet.AddTransaction(Credit(60));
    auto loaded = ReadBack();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->PendingTransactions, (std::vector<ResourceTransaction>{booked, Credit(60)}));
}

TEST_F(WalletSaveFileTest, WhatWasPendingAtTheLastRunIsCreditedAtTheNextStart) {
    wallet.Init();
    // Not saved by itself, but the save of the next booking writes the whole record, so both
    // entries reach the file.
    wallet.AddTransaction(Credit(20), false);
    wallet.AddTransaction(Credit(60));  // the reward's coins were still flying when the game ended

    // A new holder filled from the file stands for the restarted game, so nothing comes from the
    // first wallet's memory. The record has to be in place before Init, which applies the pending
    // entries: 20 + 60 = 80.
    auto nextRun = std::make_shared<game::SaveLoad::Data::SaveDataHolder>();
    nextRun->ResourcesData = ReadBack();
    game::WalletService::Wallet next{nextRun, service};
    next.Init();
    EXPECT_EQ(next.Get(ResourceType::Coin), 80);
    auto saved = ReadBack();
    EXPECT_EQ(saved->Resources.at(ResourceType::Coin), 80);
    // The emptied list must be saved together with the new balance; otherwise a further start
    // would credit the same 80 again.
    EXPECT_TRUE(saved->PendingTransactions.empty());
}

}  // namespace
}  // namespace wallet_test
