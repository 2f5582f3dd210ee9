#pragma once
// The player's balances of every ResourceType. All of it lives in the ResourcesData save record.
//
//   if (_wallet->Has(ResourceType::Coin, price)) _wallet->Withdraw(ResourceType::Coin, price);
//   _wallet->AddResourceChanged(this, &CoinCounter::OnResourceChanged);     // when enabled
//   _wallet->RemoveResourceChanged(this, &CoinCounter::OnResourceChanged);  // when disabled
#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "game/WalletService/ResourceTransaction.h"
#include "game/WalletService/ResourceType.h"

namespace game::WalletService {

class IWallet {
public:
    virtual ~IWallet() = default;

    // ResourceChanged: raised with the type whose balance changed, after the change was saved.
    template <class U>
    void AddResourceChanged(U* listener, void (U::*method)(ResourceType)) {
        ResourceChangedEvent().Add(listener, method);
    }
    template <class U>
    void RemoveResourceChanged(U* listener, void (U::*method)(ResourceType)) {
        ResourceChangedEvent().Remove(listener, method);
    }
    engine::SubscriptionId AddResourceChanged(std::function<void(ResourceType)> handler) {
        return ResourceChangedEvent().Add(std::move(handler));
    }
    void RemoveResourceChanged(engine::SubscriptionId id) { ResourceChangedEvent().Remove(id); }

    // Once at start-up, after the save records are loaded: every type gets a balance and whatever was
    // still pending is applied.
    virtual void Init() = 0;
    virtual int32_t Get(ResourceType type) const = 0;
    virtual bool Has(ResourceType type, int32_t amount) const = 0;
    // Both return the new balance. An amount of 0 or less raises ArgumentOutOfRangeException
    // "Amount must be a positive number.".
    virtual int32_t Add(ResourceType type, int32_t amount, bool save = true) = 0;
    // A balance below amount raises InvalidOperationException "Insufficient resources.".
    virtual int32_t Withdraw(ResourceType type, int32_t amount, bool save = true) = 0;
    // Books a change to apply later; the balance stays as it is.
    virtual void AddTransaction(const ResourceTransaction& transaction, bool save = true) = 0;
    // Applies the most recently booked transaction equal to this one, if any.
    virtual void CompleteTransaction(const ResourceTransaction& transaction) = 0;
    virtual void ForceSave() = 0;

protected:
    virtual engine::Event<ResourceType>& ResourceChangedEvent() = 0;
};

}  // namespace game::WalletService
