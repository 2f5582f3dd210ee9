/*
 * Keeps balances and pending transactions in the shared save record and holds no copy of its own.
 * Init must run before the balances are used, because a lookup of a type with no entry throws. Add
 * and Withdraw check first and change the record only when every check has passed, then save and
 * raise ResourceChanged. Booked transactions wait in the record until CompleteTransaction or the
 * next Init applies them through the same two methods.
 */
#include "game/WalletService/Wallet.h"

#include <limits>

#include "engine/core/Enum.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/WalletService/ResourceTransactionCompletion.h"

namespace game::WalletService {
namespace {

void RequirePositive(int32_t amount) {
    if (amount <= 0) throw engine::ArgumentOutOfRangeException("amount", "Amount must be a positive number.");
}

std::string Describe(const ResourceTransaction& transaction) {
    return engine::EnumToString(transaction.Type()) + " " + std::to_string(transaction.Amount()) + " " +
           engine::EnumToString(transaction.Resource());
}

}  // namespace

Wallet::Wallet(std::shared_ptr<SaveLoad::Data::SaveDataHolder> saveDataHolder,
               std::shared_ptr<SaveLoad::Contracts::ISaveLoadService> saveLoadService)
    : _saveDataHolder(std::move(saveDataHolder)), _saveLoadService(std::move(saveLoadService)) {
    if (!_saveDataHolder) throw engine::ArgumentNullException("saveDataHolder");
    if (!_saveLoadService) throw engine::ArgumentNullException("saveLoadService");
}

Wallet::Wallet(engine::Container& container)
    : Wallet(container.ResolveShared<SaveLoad::Data::SaveDataHolder>(),
             container.ResolveShared<SaveLoad::Contracts::ISaveLoadService>()) {}

ResourcesData& Wallet::Data() const {
    return *_saveDataHolder->ResourcesData;
}

// Returns a reference into the map, so a caller's += or -= changes the save record directly.
int32_t& Wallet::Balance(ResourceType type) const {
    auto& resources = Data().Resources;
    auto it = resources.find(type);
    if (it == resources.end())
        throw engine::KeyNotFoundException("The given key '" + engine::EnumToString(type) +
                                           "' was not present in the dictionary.");
    return it->second;
}

void Wallet::Save() {
    _saveLoadService->Save(_saveDataHolder->ResourcesData);
}

void Wallet::Init() {
    // Comes before the pending transactions, whose Add or Withdraw would throw on a missing
    // balance. Existing balances are kept.
    for (ResourceType type : engine::EnumValues<ResourceType>())
        Data().Resources.try_emplace(type, 0);
    CompleteAllPendingTransactions();
}

void Wallet::CompleteAllPendingTransactions() {
    // Works on a copy: applying a transaction raises ResourceChanged, and a handler that books or
    // completes another one would change the list under the loop.
    const std::vector<ResourceTransaction> pending = Data().PendingTransactions;
    for (const ResourceTransaction& transaction : pending) {
        try {
            Complete(transaction, *this);
        } catch (const std::exception& e) {
            engine::Log::Error(LogTag, "Dropped the pending transaction " + Describe(transaction) +
                                           " that cannot be applied: " + e.what());
        }
    }
    Data().PendingTransactions.clear();
    // The transactions were applied without saving, so this one save stores the new balances
    // together with the emptied list.
    Save();
}

int32_t Wallet::Get(ResourceType type) const {
    return Balance(type);
}

bool Wallet::Has(ResourceType type, int32_t amount) const {
    return Balance(type) >= amount;
}

int32_t Wallet::Add(ResourceType type, int32_t amount, bool save) {
    RequirePositive(amount);
    int32_t& balance = Balance(type);
    // Summed in 64 bits, since the 32-bit sum could itself overflow: 2147483647 + 1 gives
    // 2147483648 here, which is above the limit and throws.
    if (static_cast<int64_t>(balance) + amount > std::numeric_limits<int32_t>::max())
        throw engine::ArgumentOutOfRangeException("amount", "The balance cannot hold that amount.");
    balance += amount;
    if (save) Save();
    _resourceChanged.Invoke(type);
    // Looked up again because a handler may have changed the balance during the event.
    return Balance(type);
}

int32_t Wallet::Withdraw(ResourceType type, int32_t amount, bool save) {
    RequirePositive(amount);
    int32_t& balance = Balance(type);
    if (balance < amount) throw engine::InvalidOperationException("Insufficient resources.");
    balance -= amount;
    if (save) Save();
    _resourceChanged.Invoke(type);
    return Balance(type);
}

void Wallet::AddTransaction(const ResourceTransaction& transaction, bool save) {
    RequirePositive(transaction.Amount());
    Data().PendingTransactions.push_back(transaction);
    if (save) Save();
}

void Wallet::CompleteTransaction(const ResourceTransaction& transaction) {
    auto& pending = Data().PendingTransactions;
    // Searches from the back, so of two equal transactions the newer one goes first and the older
    // stays pending.
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        if (*it != transaction) continue;
        // A reverse iterator's base() is one place past its element. For a match at index 1,
        // it.base() is index 2 and std::next(it).base() is index 1, the one to erase. It leaves
        // the list before handlers run, so they no longer see it as pending.
        pending.erase(std::next(it).base());
        Complete(transaction, *this);
        Save();
        return;
    }
}

void Wallet::ForceSave() {
    Save();
}

}  // namespace game::WalletService
