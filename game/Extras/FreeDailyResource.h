#pragma once
// One unit of a resource, free once every 24 hours, with a countdown to the next claim. The time of the
// next claim is kept per resource type in ResourcesData as UTC text, so a change of time zone does not
// move it. Several widgets of one resource share that time: each reads it again before it pays and
// whenever the resource's balance changes, so one day gives one claim whichever widget takes it.
#include <memory>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/device/Clock.h"
#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/WalletService/ResourceType.h"

namespace game::SaveLoad::Data {
class SaveDataHolder;
}
namespace game::WalletService {
class IWallet;
}

namespace game::Extras {

class FreeDailyResource : public engine::Component {
public:
    static constexpr auto ClaimInterval = std::chrono::hours(24);

    WalletService::ResourceType _resourceType = WalletService::ResourceType::Coin;
    engine::Handle<engine::ui::Button> _claimButton;
    engine::Handle<engine::Object> _alreadyClaimedObject;
    engine::Handle<engine::ui::Text> _timeBeforeClaim;

    static constexpr auto Fields() {
        using F = FreeDailyResource;
        return std::tuple{engine::Field("_resourceType", &F::_resourceType),
                          engine::Field("_claimButton", &F::_claimButton).Required(),
                          engine::Field("_alreadyClaimedObject", &F::_alreadyClaimedObject),
                          engine::Field("_timeBeforeClaim", &F::_timeBeforeClaim)};
    }

    void Construct(engine::Container& container) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool CanClaim() const { return _canClaim; }

private:
    // The stored next claim time for the resource; the earliest time when none (or unreadable) is stored.
    engine::UtcTime StoredNextClaim() const;
    void ReadStoredTime();
    void UpdateState(bool canClaim);
    void OnClaimButtonClicked();
    void OnResourceChanged(WalletService::ResourceType type);

    SaveLoad::Data::SaveDataHolder* _saveDataHolder = nullptr;
    std::shared_ptr<WalletService::IWallet> _wallet;
    std::shared_ptr<engine::IClock> _clock;
    bool _canClaim = false;
    engine::UtcTime _nextClaimDateTime = engine::UtcTime::min();
    engine::SubscriptionId _click{}, _walletListener{};
};

}  // namespace game::Extras
