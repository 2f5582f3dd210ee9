/*
 * Lays out the calendar for one offer and runs the claim from click to closing animation. Show
 * fixes the active day, which Rewards and OnTaken then look up through ActiveCell, so it comes
 * before both. A click only raises ClaimButtonClicked; its listener does the paying, awaits
 * OnTaken and calls Hide.
 */
#include "game/DailyRewards/DailyRewardPanel.h"

#include "engine/objects/Object.h"
#include "engine/tasks/Tasks.h"
#include "engine/tweens/Tweens.h"

namespace game::DailyRewards {

void DailyRewardPanel::Show(int rewardsMultiplier, int rewardIndex, float fillAmount) {
    _rewardIndex = rewardIndex;
    _fillBar->SetFillAmount(fillAmount);
    for (size_t i = 0; i < _cells.size(); ++i) {
        const int day = static_cast<int>(i);
        // With rewardIndex 2, cells 0 and 1 are taken, cell 2 is active and the later ones are
        // None.
        const DailyRewardStatus status = day < rewardIndex    ? DailyRewardStatus::Taken
                                         : day == rewardIndex ? DailyRewardStatus::Active
                                                              : DailyRewardStatus::None;
        if (auto* cell = _cells[i].Get()) cell->Init(status, rewardsMultiplier);
    }
    _claimListener = _claimButton->AddClickListener([this] { OnClaimButtonClicked(); });
    _listening = true;
    _root->SetActive(true);
}

void DailyRewardPanel::Hide() {
    if (auto* root = _root.Get()) root->SetActive(false);
}

void DailyRewardPanel::OnDestroy() {
    if (auto* button = _claimButton.Get(); button && _listening) button->RemoveClickListener(_claimListener);
    _listening = false;
}

void DailyRewardPanel::OnClaimButtonClicked() {
    // Detached before the event is raised, so one Show leads to at most one claim.
    _claimButton->RemoveClickListener(_claimListener);
    _listening = false;
    _claimButton->SetInteractable(false);
    ClaimButtonClicked.Invoke();
}

DailyRewardCell* DailyRewardPanel::ActiveCell() const {
    // An index with no cell gives null, and Rewards then returns an empty list.
    if (_rewardIndex < 0 || _rewardIndex >= static_cast<int>(_cells.size())) return nullptr;
    return _cells[static_cast<size_t>(_rewardIndex)].Get();
}

std::vector<WalletService::ResourceWithAmount> DailyRewardPanel::Rewards() const {
    if (auto* cell = ActiveCell()) return cell->Rewards();
    return {};
}

engine::Task<> DailyRewardPanel::OnTaken(float newFillAmount) {
    // Started without being awaited, so the cell fades while the bar fills.
    if (auto* cell = ActiveCell()) engine::StartTask(*cell, cell->OnTaken(TakenSeconds), "DayTaken");
    engine::ui::Image& bar = *_fillBar;
    auto fill = engine::TweenValue<float>(
        bar, [&bar] { return bar.FillAmount(); }, [&bar](float a) { bar.SetFillAmount(a); }, newFillAmount,
        TakenSeconds);
    co_await engine::CatchCancel(fill.AwaitEnd());
    // Holds the filled bar in view for another TakenSeconds before the caller hides the panel.
    co_await engine::DelayScaled(TakenSeconds);
}

}  // namespace game::DailyRewards
