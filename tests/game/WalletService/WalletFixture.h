#pragma once
// A wallet over a fresh SaveDataHolder and a save service that records every save in a journal; the
// wallet's ResourceChanged events go into the same journal, so the order of the two shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/WalletService/Wallet.h"

namespace wallet_test {

using game::SaveLoad::Contracts::RecordType;
using game::WalletService::ResourceTransaction;
using game::WalletService::ResourceTransactionType;
using game::WalletService::ResourceType;

class RecordingSaveService : public game::SaveLoad::Contracts::ISaveLoadService {
public:
    explicit RecordingSaveService(std::vector<std::string>& journal) : _journal(journal) {}

    // What each save wrote, in order.
    std::vector<engine::Json> saved;

    engine::Task<> InitializeAsync() override { co_return; }
    void SaveRecord(const RecordType& type, const void* data) override {
        saved.push_back(type.ToJson(data));
        _journal.push_back("save " + type.Name);
    }
    engine::Task<> SaveRecordAsync(const RecordType& type, const void* data) override {
        SaveRecord(type, data);
        co_return;
    }
    engine::Task<std::shared_ptr<void>> LoadRecordAsync(const RecordType&) override { co_return nullptr; }
    engine::Task<bool> ExistsRecordAsync(const RecordType&) override { co_return false; }

private:
    std::vector<std::string>& _journal;
};

inline ResourceTransaction Credit(int32_t amount, ResourceType type = ResourceType::Coin) {
    return {ResourceTransactionType::Add, type, amount};
}
inline ResourceTransaction Debit(int32_t amount, ResourceType type = ResourceType::Coin) {
    return {ResourceTransactionType::Withdraw, type, amount};
}

class WalletFixture : public ::testing::Test {
protected:
    std::vector<std::string> journal;
    std::shared_ptr<game::SaveLoad::Data::SaveDataHolder> holder =
        std::make_shared<game::SaveLoad::Data::SaveDataHolder>();
    std::shared_ptr<RecordingSaveService> saves = std::make_shared<RecordingSaveService>(journal);
    game::WalletService::Wallet wallet{holder, saves};

    WalletFixture() {
        engine::Log::SetConsoleEnabled(false);
        wallet.AddResourceChanged(
            [this](ResourceType type) { journal.push_back("changed " + engine::EnumToString(type)); });
    }

    game::WalletService::ResourcesData& Data() { return *holder->ResourcesData; }
    // Init on a fresh record, with the journal emptied afterwards.
    void Start() {
        wallet.Init();
        journal.clear();
        saves->saved.clear();
    }
    // The coin balance the last save wrote.
    engine::Json SavedCoins() const { return saves->saved.back()["Resources"]["Coin"]; }
};

}  // namespace wallet_test
