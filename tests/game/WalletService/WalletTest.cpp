/*
 * Pins down the wallet's rules for balances, pending transactions, saves and change events. Most
 * tests read the fixture's journal, where saves and events stand in the order they happened, so a
 * comparison of the whole list also proves that nothing else was saved or announced. Tests of
 * start-up seed the record and call Init themselves; the others mostly call Start, which runs Init
 * and then empties the journal. Seeding through Data() goes past the wallet and leaves no journal
 * entry. The last two tests do without the fixture and check the container binding and the
 * configuration lookup.
 */
#include <gtest/gtest.h>

#include <limits>

#include "WalletFixture.h"
#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "game/WalletService/ResourceTransactionCompletion.h"
#include "game/WalletService/ResourcesConfig.h"

namespace wallet_test {
namespace {

using Strings = std::vector<std::string>;
using WalletTest = WalletFixture;

TEST_F(WalletTest, InitOnAFreshRecordGivesEveryTypeZeroAndSavesOnce) {
    wallet.Init();
    EXPECT_EQ(wallet.Get(ResourceType::Coin), 0);
    EXPECT_EQ(wallet.Get(ResourceType::TimerConsumable), 0);
    EXPECT_EQ(wallet.Get(ResourceType::HintConsumable), 0);
    EXPECT_TRUE(Data().PendingTransactions.empty());
    // One save covers all the zeros filled in, not one for each type.
    EXPECT_EQ(journal, Strings{"save ResourcesData"});
}

TEST_F(WalletTest, InitKeepsSavedBalancesAndFillsOnlyTheMissingTypes) {
    Data().Resources = {{ResourceType::Coin, 150}, {ResourceType::TimerConsumable, 2}};
    wallet.Init();
    EXPECT_EQ(wallet.Get(ResourceType::Coin), 150);
    EXPECT_EQ(wallet.Get(ResourceType::TimerConsumable), 2);
    EXPECT_EQ(wallet.Get(ResourceType::HintConsumable), 0);
}

// Each pending entry is applied without a save of its own, so two events come before the single
// save. That save holds the balance of 80 and the emptied list together, so a record on disk never
// has an entry both credited and still pending.
TEST_F(WalletTest, InitAppliesThePendingTransactionsOldestFirstThenSavesOnce) {
    Data().PendingTransactions = {Credit(20), Credit(60)};
    wallet.Init();
    EXPECT_EQ(wallet.Get(ResourceType::Coin), 80);
    EXPECT_TRUE(Data().PendingTransactions.empty());
    EXPECT_EQ(journal, (Strings{"changed Coin", "changed Coin", "save ResourcesData"}));
    EXPECT_EQ(SavedCoins(), 80);
    EXPECT_TRUE(saves->saved.back()["PendingTransactions"].empty());
}

// Order matters here: 5 + 20 = 25, the five bad entries are skipped, then 25 - 10 = 15. Applied
// newest first, the withdrawal of 10 would meet a balance of 5 and be dropped as well.
TEST_F(WalletTest, InitDropsAPendingTransactionThatCannotBeAppliedAndGoesOn) {
    Data().Resources = {{ResourceType::Coin, 5}};
    Data().PendingTransactions = {
        Credit(20),
        Debit(500),  // more than the balance
        Credit(0),   // damaged
        Credit(-3),  // damaged
        {static_cast<ResourceTransactionType>(9), ResourceType::Coin, 4},
        {ResourceTransactionType::Add, static_cast<ResourceType>(7), 4},
        Debit(10),
    };
    engine::LogCapture log;
    EXPECT_NO_THROW(wallet.Init());
    EXPECT_EQ(wallet.Get(ResourceType::Coin), 15);
    EXPECT_TRUE(Data().PendingTransactions.empty());
    // The five are the withdrawal of 500, the amounts 0 and -3, the unknown transaction type 9 and
    // the unknown resource type 7. The two that remain give the two events below.
    EXPECT_EQ(log.Count("Dropped the pending transaction"), 5u);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Wallet: Dropped the pending transaction Withdraw 500 Coin"));
    EXPECT_TRUE(log.Contains("Insufficient resources."));
    EXPECT_TRUE(log.Contains("Amount must be a positive number."));
    EXPECT_EQ(journal, (Strings{"changed Coin", "changed Coin", "save ResourcesData"}));
}

// AddTransaction checks the amount when it books, so a bad one is refused at once and does not
// wait in the list until the next Init.
TEST_F(WalletTest, AnAmountOfZeroOrLessIsRefusedWithTheFixedTextAndChangesNothing) {
    Start();
    Data().Resources[ResourceType::Coin] = 30;
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"Add 0", [&] { wallet.Add(ResourceType::Coin, 0); }},
        {"Add -5", [&] { wallet.Add(ResourceType::Coin, -5); }},
        {"Withdraw 0", [&] { wallet.Withdraw(ResourceType::Coin, 0); }},
        {"Withdraw -1", [&] { wallet.Withdraw(ResourceType::Coin, -1); }},
        {"AddTransaction 0", [&] { wallet.AddTransaction(Credit(0)); }},
        {"AddTransaction -20", [&] { wallet.AddTransaction(Debit(-20)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Caught by hand instead of with EXPECT_THROW, so that the parameter name and the full
        // text can be compared. Another type of exception is not caught here and fails the test.
        try {
            c.call();
            ADD_FAILURE() << "no error";
        } catch (const engine::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.Parameter(), "amount");
            EXPECT_STREQ(e.what(), "Amount must be a positive number. (Parameter 'amount')");
        }
    }
    EXPECT_EQ(wallet.Get(ResourceType::Coin), 30);
    EXPECT_TRUE(Data().PendingTransactions.empty());
    EXPECT_TRUE(journal.empty()) << "no save, no event";
}

// The limit is inclusive: 10 from 9 is refused before anything changes, 10 from 10 passes and
// returns the new balance, 0.
TEST_F(WalletTest, AWithdrawalAboveTheBalanceIsRefusedAndOneOfTheWholeBalanceLeavesZero) {
    Start();
    Data().Resources[ResourceType::Coin] = 9;
    try {
        wallet.Withdraw(ResourceType::Coin, 10);
        ADD_FAILURE() << "no error";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Insufficient resources.");
    }
    EXPECT_EQ(wallet.Get(ResourceType::Coin), 9);
    EXPECT_TRUE(journal.empty());

    Data().Resources[ResourceType::Coin] = 10;
    EXPECT_EQ(wallet.Withdraw(ResourceType::Coin, 10), 0);
    EXPECT_EQ(journal, (Strings{"save ResourcesData", "changed Coin"}));
}

TEST_F(WalletTest, HasComparesWithTheBalance) {
    Start();
    // An amount of 0 is allowed in Has, unlike in Add and Withdraw, and an empty balance satisfies
    // it.
    EXPECT_TRUE(wallet.Has(ResourceType::Coin, 0));
    EXPECT_FALSE(wallet.Has(ResourceType::Coin, 1));
    wallet.Add(ResourceType::Coin, 7);
    EXPECT_TRUE(wallet.Has(ResourceType::Coin, 7));
    EXPECT_FALSE(wallet.Has(ResourceType::Coin, 8));
    EXPECT_FALSE(wallet.Has(ResourceType::HintConsumable, 1));
}

TEST_F(WalletTest, TheEventComesAfterTheSaveThatAlreadyHoldsTheNewBalance) {
    Start();
    engine::Json savedWhenTold;
    // The handler looks at the latest save at the moment it is told. Start emptied the list of
    // saves, so the 25 can only come from the save this Add made before raising its event.
    wallet.AddResourceChanged([&](ResourceType) { savedWhenTold = SavedCoins(); });
    EXPECT_EQ(wallet.Add(ResourceType::Coin, 25), 25);
    EXPECT_EQ(journal, (Strings{"save ResourcesData", "changed Coin"}));
    EXPECT_EQ(savedWhenTold, 25);
}

TEST_F(WalletTest, AChangeWithoutSavingIsAnnouncedAndReachesTheSaveWithForceSave) {
    Start();
    // The returned value is the new balance, 0 + 5 and then 5 - 2, although neither change has
    // been saved.
    EXPECT_EQ(wallet.Add(ResourceType::Coin, 5, false), 5);
    EXPECT_EQ(wallet.Withdraw(ResourceType::Coin, 2, false), 3);
    EXPECT_EQ(journal, (Strings{"changed Coin", "changed Coin"}));
    wallet.ForceSave();
    EXPECT_EQ(journal.back(), "save ResourcesData");
    EXPECT_EQ(SavedCoins(), 3);
}

TEST_F(WalletTest, OnlyTheChangedTypeIsAnnounced) {
    Start();
    wallet.Add(ResourceType::HintConsumable, 1, false);
    EXPECT_EQ(journal, Strings{"changed HintConsumable"});
    EXPECT_EQ(wallet.Get(ResourceType::Coin), 0);
}

// The room left is 1, so adding 2 is refused, and adding exactly 1 lands on the largest value. The
// wallet has to detect this without forming the sum in int32_t, where signed overflow is
// undefined.
TEST_F(WalletTest, AnAdditionPastTheLargestBalanceIsRefusedAndChangesNothing) {
    Start();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    Data().Resources[ResourceType::Coin] = kMax - 1;
    EXPECT_THROW(wallet.Add(ResourceType::Coin, 2), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(wallet.Add(ResourceType::Coin, kMax), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(wallet.Get(ResourceType::Coin), kMax - 1);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(wallet.Add(ResourceType::Coin, 1), kMax);
}

// kMax - 10 + 60 does not fit and is dropped with a log entry; the 10 after it still fits and
// brings the balance to exactly kMax.
TEST_F(WalletTest, APendingRewardThatWouldOverflowIsDroppedAtStart) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    Data().Resources = {{ResourceType::Coin, kMax - 10}};
    Data().PendingTransactions = {Credit(60), Credit(10)};
    engine::LogCapture log;
    wallet.Init();
    EXPECT_EQ(wallet.Get(ResourceType::Coin), kMax);
    EXPECT_EQ(log.Count("Dropped the pending transaction Add 60 Coin"), 1u);
}

TEST_F(WalletTest, ABookedTransactionChangesNoBalanceUntilCompleted) {
    Start();
    wallet.AddTransaction(Credit(20), false);
    EXPECT_TRUE(journal.empty());
    wallet.AddTransaction(Credit(20));
    EXPECT_EQ(journal, Strings{"save ResourcesData"});
    // Two entries, because the save writes the whole list, including the booking made without
    // saving.
    EXPECT_EQ(saves->saved.back()["PendingTransactions"].size(), 2u);
    EXPECT_EQ(wallet.Get(ResourceType::Coin), 0);

    journal.clear();
    wallet.CompleteTransaction(Credit(20));
    EXPECT_EQ(wallet.Get(ResourceType::Coin), 20) << "a duplicate is applied once per completion";
    EXPECT_EQ(Data().PendingTransactions, std::vector<ResourceTransaction>{Credit(20)});
    // Completion announces first and saves afterwards, the reverse of a saving Add, because the
    // change is applied unsaved and one save then covers the balance and the shortened list.
    EXPECT_EQ(journal, (Strings{"changed Coin", "save ResourcesData"}));
}

// The search runs from the end: of the two credits of 5 the third entry goes and the first stays
// ahead of the debit. Removing the first match would leave Debit(1), Credit(5), Credit(7).
TEST_F(WalletTest, CompletingRemovesTheLastEqualTransactionAndLeavesTheOthersInOrder) {
    Start();
    Data().PendingTransactions = {Credit(5), Debit(1), Credit(5), Credit(7)};
    wallet.CompleteTransaction(Credit(5));
    EXPECT_EQ(Data().PendingTransactions, (std::vector<ResourceTransaction>{Credit(5), Debit(1), Credit(7)}));
}

// Each attempt differs from the booked entry in one field only: the amount, the resource, then the
// transaction type. All three must match for an entry to count as found.
TEST_F(WalletTest, CompletingATransactionThatWasNeverBookedDoesNothing) {
    Start();
    wallet.AddTransaction(Credit(20), false);
    wallet.CompleteTransaction(Credit(21));
    wallet.CompleteTransaction(Credit(20, ResourceType::HintConsumable));
    wallet.CompleteTransaction(Debit(20));
    EXPECT_EQ(wallet.Get(ResourceType::Coin), 0);
    EXPECT_EQ(Data().PendingTransactions.size(), 1u);
    EXPECT_TRUE(journal.empty());
}

// The entry is taken off the list before it is applied, so it is gone even though the withdrawal
// of 50 from 0 throws. The exception also skips the save, so the removal is in memory only.
TEST_F(WalletTest, ACompletionThatFailsLeavesTheBalanceAndSavesNothing) {
    Start();
    wallet.AddTransaction(Debit(50), false);
    EXPECT_THROW(wallet.CompleteTransaction(Debit(50)), engine::InvalidOperationException);
    EXPECT_EQ(wallet.Get(ResourceType::Coin), 0);
    EXPECT_TRUE(Data().PendingTransactions.empty());
    EXPECT_TRUE(journal.empty());
}

// Complete turns the transaction type into a call of Add or Withdraw with saving off: 8 - 3 = 5,
// two events and no save. A type that is neither of the two throws.
TEST_F(WalletTest, CompleteAppliesATransactionThroughTheWalletWithoutSaving) {
    Start();
    game::WalletService::Complete(Credit(8), wallet);
    game::WalletService::Complete(Debit(3), wallet);
    EXPECT_EQ(wallet.Get(ResourceType::Coin), 5);
    EXPECT_EQ(journal, (Strings{"changed Coin", "changed Coin"}));
    EXPECT_THROW(game::WalletService::Complete(
                     {static_cast<ResourceTransactionType>(2), ResourceType::Coin, 1}, wallet),
                 engine::ArgumentOutOfRangeException);
}

// Only Init creates the missing zero entries. Before it, even Has with 0 and Add throw instead of
// treating an absent balance as zero.
TEST_F(WalletTest, BeforeInitATypeWithoutABalanceIsAMissingKey) {
    EXPECT_THROW(wallet.Get(ResourceType::Coin), engine::KeyNotFoundException);
    EXPECT_THROW(wallet.Has(ResourceType::Coin, 0), engine::KeyNotFoundException);
    EXPECT_THROW(wallet.Add(ResourceType::Coin, 1), engine::KeyNotFoundException);
    EXPECT_TRUE(journal.empty());
}

// The wallet goes through the holder on each call and keeps no pointer to an earlier record. A
// loaded record can thus take the old one's place: the balance reads 99, and the Add writes 100
// into the new record.
TEST_F(WalletTest, ARecordReplacedInTheHolderIsReadAtOnce) {
    Start();
    auto loaded = std::make_shared<game::WalletService::ResourcesData>();
    loaded->Resources = {{ResourceType::Coin, 99}};
    holder->ResourcesData = loaded;
    EXPECT_EQ(wallet.Get(ResourceType::Coin), 99);
    wallet.Add(ResourceType::Coin, 1);
    EXPECT_EQ(loaded->Resources[ResourceType::Coin], 100);
}

TEST_F(WalletTest, AHandlerRemovedByMemberStopsBeingCalled) {
    struct Counter {
        int calls = 0;
        void OnChanged(ResourceType) { ++calls; }
    } counter;
    Start();
    wallet.AddResourceChanged(&counter, &Counter::OnChanged);
    wallet.Add(ResourceType::Coin, 1, false);
    // The same object and member function that were passed when adding identify the handler to
    // remove. The second Add must leave the count at 1.
    wallet.RemoveResourceChanged(&counter, &Counter::OnChanged);
    wallet.Add(ResourceType::Coin, 1, false);
    EXPECT_EQ(counter.calls, 1);
}

}  // namespace
}  // namespace wallet_test

namespace wallet_test {
namespace {

TEST(WalletBinding, TheContainerMakesOneWalletFromTheHolderAndTheSaveService) {
    // Declared before the container, because the save service bound there writes to it by
    // reference.
    std::vector<std::string> journal;
    engine::Container container;
    auto holder = std::make_shared<game::SaveLoad::Data::SaveDataHolder>();
    container.BindInstance(holder);
    container.BindInstance<game::SaveLoad::Contracts::ISaveLoadService>(
        std::make_shared<RecordingSaveService>(journal));
    container.BindSingle<game::WalletService::IWallet, game::WalletService::Wallet>();
    auto& wallet = container.Resolve<game::WalletService::IWallet>();
    // Equal addresses show that both calls gave the same wallet, so every user of the interface
    // shares its balances and handlers.
    EXPECT_EQ(&wallet, &container.Resolve<game::WalletService::IWallet>());
    wallet.Init();
    wallet.Add(ResourceType::Coin, 3);
    EXPECT_EQ(holder->ResourcesData->Resources.at(ResourceType::Coin), 3);
    // One save from Init and one from Add. No handler is registered here, so the journal has no
    // change entries.
    EXPECT_EQ(journal, (std::vector<std::string>{"save ResourcesData", "save ResourcesData"}));
}

// Two rows are for coins and differ only in their template path, which tells which one came back:
// the earlier in the list. A type without a row gives null, so callers have to check.
TEST(ResourcesConfig, GivesTheFirstRowOfAResourceOrNone) {
    game::WalletService::ResourceData first, second, hints;
    second.Type = first.Type = ResourceType::Coin;
    hints.Type = ResourceType::HintConsumable;
    using Coin = engine::TemplateRef<game::WalletService::FlyingResourceView>;
    first.FlyingResourceView =
        Coin(engine::TemplateSource::FromAsset("templates/First.template.json", nullptr));
    second.FlyingResourceView =
        Coin(engine::TemplateSource::FromAsset("templates/Second.template.json", nullptr));
    game::WalletService::ResourcesConfig config({first, second, hints});
    EXPECT_EQ(config.Get(ResourceType::HintConsumable)->Type, ResourceType::HintConsumable);
    const game::WalletService::ResourceData* coin = config.Get(ResourceType::Coin);
    // Stops the test on null, since the next line dereferences the pointer.
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->FlyingResourceView.AssetId(), "templates/First.template.json");
    EXPECT_EQ(config.Get(ResourceType::TimerConsumable), nullptr);
}

}  // namespace
}  // namespace wallet_test
