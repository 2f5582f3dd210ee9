#pragma once
// The wallet: every balance and pending transaction is read from SaveDataHolder's ResourcesData at
// each access (a record replaced in the holder is picked up at once). A change is stored, then saved
// (unless told not to), then announced.
#include <memory>

#include "engine/core/Event.h"
#include "game/SaveLoad/Contracts/ISaveLoadService.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"
#include "game/WalletService/IWallet.h"

namespace engine {
class Container;
}

namespace game::WalletService {

class Wallet : public IWallet {
public:
    static constexpr const char* LogTag = "Wallet";

    Wallet(std::shared_ptr<SaveLoad::Data::SaveDataHolder> saveDataHolder,
           std::shared_ptr<SaveLoad::Contracts::ISaveLoadService> saveLoadService);
    // What the container calls: both from the container.
    explicit Wallet(engine::Container& container);

    // A pending transaction that cannot be applied (a withdrawal above the balance, an amount the
    // balance cannot hold, a damaged record) is logged and dropped; the others are applied.
    void Init() override;
    int32_t Get(ResourceType type) const override;
    bool Has(ResourceType type, int32_t amount) const override;
    // An amount the balance cannot hold (past the largest 32-bit value) raises
    // ArgumentOutOfRangeException and changes nothing.
    int32_t Add(ResourceType type, int32_t amount, bool save = true) override;
    int32_t Withdraw(ResourceType type, int32_t amount, bool save = true) override;
    // An amount of 0 or less raises the same error as Add: such a transaction could never be applied.
    void AddTransaction(const ResourceTransaction& transaction, bool save = true) override;
    void CompleteTransaction(const ResourceTransaction& transaction) override;
    void ForceSave() override;

protected:
    engine::Event<ResourceType>& ResourceChangedEvent() override { return _resourceChanged; }

private:
    ResourcesData& Data() const;
    int32_t& Balance(ResourceType type) const;
    void Save();
    void CompleteAllPendingTransactions();

    const std::shared_ptr<SaveLoad::Data::SaveDataHolder> _saveDataHolder;
    const std::shared_ptr<SaveLoad::Contracts::ISaveLoadService> _saveLoadService;
    engine::Event<ResourceType> _resourceChanged;
};

}  // namespace game::WalletService
