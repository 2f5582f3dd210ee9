/*
 * Shows the end-of-level reward choice and waits for an answer. Show subscribes to both buttons
 * and suspends; a press stores the result, which the wait's condition then sees, and Show returns
 * it.
 */
#include "game/UI/CongratulationPanel.h"

#include "engine/objects/Object.h"
#include "engine/tasks/Tasks.h"
#include "engine/tweens/Tweens.h"

namespace game::UI {

engine::Task<PanelResult> CongratulationPanel::Show() {
    SetGameInputBlocked(true);
    if (_root) _root->SetActive(true);
    // Grows and shrinks the ad button without end: -1 loops forever and Yoyo plays every second
    // pass backwards.
    if (_rewardAdButton)
        engine::ScaleTo(_rewardAdButton->Owner(), 1.1f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    // Cleared before the wait, or an answer left from an earlier Show would end this one at once.
    _result = PanelResult::None;
    // Drops listeners from an earlier Show, so that one click never runs a handler twice.
    RemoveListeners();
    if (_rewardButton) _rewardListener = _rewardButton->AddClickListener([this] { OnRewardButtonClicked(); });
    if (_rewardAdButton)
        _rewardAdListener = _rewardAdButton->AddClickListener([this] { OnRewardAdButtonClicked(); });
    // Tied to this panel: one destroyed on its own, while its caller waits on, ends the wait instead
    // of being read after it is freed.
    auto answered =
        engine::WaitUntil([this] { return _result != PanelResult::None; }, engine::DestroyToken(*this));
    co_await answered;
    co_return _result;
}

// Both listeners go at the first press, so a later press of the other button cannot replace the
// answer.
void CongratulationPanel::OnRewardButtonClicked() {
    RemoveListeners();
    _result = PanelResult::GetFreeReward;
}

void CongratulationPanel::OnRewardAdButtonClicked() {
    RemoveListeners();
    _result = PanelResult::GetAdReward;
}

// Clears the ids after removal, which makes a repeated call harmless: Show, both handlers and
// OnDestroy all come through here.
void CongratulationPanel::RemoveListeners() {
    if (_rewardButton && _rewardListener) _rewardButton->RemoveClickListener(_rewardListener);
    if (_rewardAdButton && _rewardAdListener) _rewardAdButton->RemoveClickListener(_rewardAdListener);
    _rewardListener = {};
    _rewardAdListener = {};
}

}  // namespace game::UI
