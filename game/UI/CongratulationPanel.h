#pragma once
// The panel that ends each level with the reward choice. Once shown it stays up and blocking until
// the next level's scene replaces it.
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "game/UI/PanelResult.h"
#include "game/UI/UiPanel.h"

namespace game::UI {

class CongratulationPanel : public UiPanel {
public:
    engine::Handle<engine::Object> _root;
    engine::Handle<engine::ui::Button> _rewardButton;
    engine::Handle<engine::ui::Button> _rewardAdButton;
    engine::Handle<engine::Object> _coinIconTransform;

    static constexpr auto Fields() {
        using P = CongratulationPanel;
        return std::tuple{engine::Field("_root", &P::_root).Required(),
                          engine::Field("RewardButton", &P::_rewardButton).Required(),
                          engine::Field("RewardAdButton", &P::_rewardAdButton).Required(),
                          engine::Field("CoinIconTransform", &P::_coinIconTransform).Required()};
    }

    engine::ui::Button* RewardButton() const { return _rewardButton.Get(); }
    engine::ui::Button* RewardAdButton() const { return _rewardAdButton.Get(); }
    engine::Object* CoinIconTransform() const { return _coinIconTransform.Get(); }

    // GetFreeReward for the plain reward button, GetAdReward for the ad button; the first press decides.
    engine::Task<PanelResult> Show();
    PanelResult Result() const { return _result; }

    void OnDestroy() override { RemoveListeners(); }

private:
    void OnRewardButtonClicked();
    void OnRewardAdButtonClicked();
    void RemoveListeners();

    PanelResult _result = PanelResult::None;
    engine::SubscriptionId _rewardListener{};
    engine::SubscriptionId _rewardAdListener{};
};

}  // namespace game::UI
