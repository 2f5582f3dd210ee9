/*
 * Grants one unit of a resource when its next claim time has passed and counts down to that time
 * otherwise. Each widget caches the time and a can-claim flag: OnUpdate raises the flag once the
 * time is reached, while a click or a balance change can lower it. The save data holds the time
 * the widgets share, so both of those paths read it again before deciding. OnCreate adds the two
 * listeners that OnDestroy removes.
 */
#include "game/Extras/FreeDailyResource.h"

#include "engine/core/Log.h"
#include "engine/device/DateText.h"
#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/Extensions/TextLabelExtensions.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"
#include "game/WalletService/IWallet.h"

namespace game::Extras {

void FreeDailyResource::Construct(engine::Container& container) {
    _saveDataHolder = &container.Resolve<SaveLoad::Data::SaveDataHolder>();
    _wallet = container.ResolveShared<WalletService::IWallet>();
    _clock = container.ResolveShared<engine::IClock>();
}

engine::UtcTime FreeDailyResource::StoredNextClaim() const {
    const auto& stored = _saveDataHolder->ResourcesData->NextFreeClaimDateTime;
    auto it = stored.find(_resourceType);
    // No entry gives the earliest time, which the clock has already passed, so the first claim is
    // open at once.
    if (it == stored.end()) return engine::UtcTime::min();
    if (auto parsed = engine::ParseDateText(it->second)) return parsed->utc;
    engine::Log::Warning("FreeDailyResource", "unreadable next claim time '" + it->second + "': claimable");
    return engine::UtcTime::min();
}

void FreeDailyResource::ReadStoredTime() {
    _nextClaimDateTime = StoredNextClaim();
}

void FreeDailyResource::OnCreate() {
    ReadStoredTime();
    _canClaim = _clock->UtcNow() >= _nextClaimDateTime;
    UpdateState(_canClaim);
    if (auto* button = _claimButton.Get())
        _click = button->AddClickListener([this] { OnClaimButtonClicked(); });
    _walletListener =
        _wallet->AddResourceChanged([this](WalletService::ResourceType type) { OnResourceChanged(type); });
}

void FreeDailyResource::OnDestroy() {
    if (auto* button = _claimButton.Get()) button->RemoveClickListener(_click);
    _wallet->RemoveResourceChanged(_walletListener);
}

void FreeDailyResource::UpdateState(bool canClaim) {
    if (auto* button = _claimButton.Get()) button->SetInteractable(canClaim);
    if (auto* claimed = _alreadyClaimedObject.Get()) claimed->SetActive(!canClaim);
}

void FreeDailyResource::OnUpdate() {
    if (_canClaim) return;
    const auto left = std::chrono::duration<float>(_nextClaimDateTime - _clock->UtcNow()).count();
    // Clamped so that the test against zero below is exact: 90 minutes left gives 5400, and 10
    // seconds past the time gives 0 rather than -10.
    const float remaining = left > 0 ? left : 0.0f;
    if (auto* label = _timeBeforeClaim.Get())
        Extensions::TextLabelExtensions::SetHoursTimerText(*label, remaining);
    if (remaining == 0) {
        _canClaim = true;
        UpdateState(true);
    }
}

void FreeDailyResource::OnClaimButtonClicked() {
    // Another widget of the same resource may have claimed since this one last looked.
    ReadStoredTime();
    const engine::UtcTime now = _clock->UtcNow();
    // Lowered before the wallet is touched, so a change event raised during Add returns at the
    // first test of OnResourceChanged.
    _canClaim = false;
    if (now < _nextClaimDateTime) {
        UpdateState(false);
        return;
    }
    // Counts from the claim itself, not from the time it fell due: due at 08:00 but taken at
    // 10:00, the next one opens at 10:00 tomorrow. It is stored before Add, so other widgets that
    // react to the new balance already read the new time.
    _nextClaimDateTime = now + ClaimInterval;
    _saveDataHolder->ResourcesData->NextFreeClaimDateTime[_resourceType] =
        engine::RoundTripText(_nextClaimDateTime);
    _wallet->Add(_resourceType, 1, true);
    UpdateState(false);
}

void FreeDailyResource::OnResourceChanged(WalletService::ResourceType type) {
    if (type != _resourceType || !_canClaim) return;
    ReadStoredTime();
    if (_clock->UtcNow() < _nextClaimDateTime) {
        _canClaim = false;
        UpdateState(false);
    }
}

}  // namespace game::Extras

ENGINE_REGISTER_COMPONENT(game::Extras::FreeDailyResource, "FreeDailyResource")
