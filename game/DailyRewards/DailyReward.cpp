#include "game/DailyRewards/DailyReward.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/device/Clock.h"
#include "engine/device/DateText.h"
#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tasks/Tasks.h"
#include "game/DailyRewards/DailyRewardPanel.h"
#include "game/Global/GlobalConfig.h"
#include "game/SaveLoad/Contracts/ISaveLoadService.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"
#include "game/Settings/MenuController.h"
#include "game/UI/GameUi.h"
#include "game/WalletService/IWallet.h"

namespace game::DailyRewards {
namespace {
constexpr const char* kTag = "DailyReward";
}

float DailyReward::GetFillBarProgress(int rewardsTaken) {
    return static_cast<float>(rewardsTaken % (DaysInFillBar + 1)) / static_cast<float>(DaysInFillBar);
}

DailyReward::Offer DailyReward::OfferAfter(int rewardsTaken) {
    return {rewardsTaken / DaysInWeek + 1, rewardsTaken % DaysInWeek, GetFillBarProgress(rewardsTaken)};
}

void DailyReward::Construct(engine::Container& container) {
    _saveDataHolder = &container.Resolve<SaveLoad::Data::SaveDataHolder>();
    _saveLoadService = &container.Resolve<SaveLoad::Contracts::ISaveLoadService>();
    _wallet = container.ResolveShared<WalletService::IWallet>();
    _clock = container.ResolveShared<engine::IClock>();
    // Whatever the switch says: a scene with the calendar lists its panel among the menu's panels.
    _panel = engine::HandleOf(container.Resolve<UI::GameUi>().MenuController()->GetPanel<DailyRewardPanel>());
}

// The same calendar date as the last claim, whatever time zone either was taken in: a trip across
// zones does not offer the day twice.
bool DailyReward::TakenToday() const {
    const auto& last = _saveDataHolder->ProgressData->LastDailyRewardDay;
    if (!last) return false;
    auto lastDay = engine::ParseDateText(*last);
    auto today = engine::ParseDateText(_today);
    return lastDay && today && lastDay->date == today->date;
}

void DailyReward::OnCreate() {
    if (!Global::GlobalConfig::DailyRewardsAndHintEnabled() || !_clock) return;
    _today = engine::LocalMidnightText(_clock->LocalNow());
    if (TakenToday()) return;
    const Offer offer = OfferAfter(_saveDataHolder->ProgressData->DailyRewardsTaken);
    _claimListener = _panel->ClaimButtonClicked.Add([this] { Claim(); });
    _listening = true;
    _panel->Show(offer.rewardsMultiplier, offer.rewardIndex, offer.fillAmount);
}

void DailyReward::OnDestroy() {
    if (auto* panel = _panel.Get(); panel && _listening) panel->ClaimButtonClicked.Remove(_claimListener);
    _listening = false;
}

void DailyReward::Claim() {
    engine::StartTask(*this, ClaimAsync(), "DailyRewardClaim");
}

engine::Task<> DailyReward::ClaimAsync() {
    auto& progress = *_saveDataHolder->ProgressData;
    progress.DailyRewardsTaken += 1;
    progress.LastDailyRewardDay = _today;
    _saveLoadService->Save(_saveDataHolder->ProgressData);
    // A reward the wallet refuses (an amount of 0 or less in the content) is logged and skipped; the
    // others are still paid, saved together, and the panel still closes.
    for (const auto& reward : _panel->Rewards()) {
        try {
            _wallet->Add(reward.Type, reward.Amount, false);
        } catch (const std::exception& e) {
            engine::Log::Error(kTag, std::string("a reward was refused: ") + e.what());
        }
    }
    _wallet->ForceSave();
    auto taken = _panel->OnTaken(GetFillBarProgress(progress.DailyRewardsTaken));
    co_await taken;
    _panel->Hide();
}

}  // namespace game::DailyRewards

ENGINE_REGISTER_COMPONENT(game::DailyRewards::DailyReward, "DailyReward")
ENGINE_REGISTER_COMPONENT(game::DailyRewards::DailyRewardPanel, "DailyRewardPanel")
ENGINE_REGISTER_COMPONENT(game::DailyRewards::DailyRewardCell, "DailyRewardCell")
