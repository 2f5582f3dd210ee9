#pragma once
// The calendar's panel: seven day cells, a bar that fills over 28 claims and the claim button. It never
// blocks input or pauses: the level behind it stays playable.
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/DailyRewards/DailyRewardCell.h"
#include "game/UI/UiPanel.h"

namespace game::DailyRewards {

class DailyRewardPanel : public UI::UiPanel {
public:
    static constexpr float TakenSeconds = 0.5f;

    engine::Handle<engine::Object> _root;
    engine::Handle<engine::ui::Image> _fillBar;
    std::vector<engine::Handle<DailyRewardCell>> _cells;
    engine::Handle<engine::ui::Button> _claimButton;

    static constexpr auto Fields() {
        using P = DailyRewardPanel;
        return std::tuple{
            engine::Field("_root", &P::_root).Required(), engine::Field("_fillBar", &P::_fillBar).Required(),
            engine::Field("_cells", &P::_cells), engine::Field("_claimButton", &P::_claimButton).Required()};
    }

    engine::Event<> ClaimButtonClicked;

    void Show(int rewardsMultiplier, int rewardIndex, float fillAmount);
    void Hide();
    engine::Task<> OnTaken(float newFillAmount);
    // The rewards of the day to claim, with the week's multiplier applied.
    std::vector<WalletService::ResourceWithAmount> Rewards() const;

    void OnDestroy() override;

private:
    void OnClaimButtonClicked();
    DailyRewardCell* ActiveCell() const;

    int _rewardIndex = 0;
    engine::SubscriptionId _claimListener{};
    bool _listening = false;
};

}  // namespace game::DailyRewards
