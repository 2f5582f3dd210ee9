/*
 * Colours one calendar day, scales its rewards and plays its claim animation. Init must run before
 * Rewards, because Rewards copies out the amounts that Init has multiplied. OnTaken ends the pulse
 * that Init starts on the active day, then fades the highlight to the taken colour.
 */
#include "game/DailyRewards/DailyRewardCell.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/objects/Object.h"
#include "engine/tasks/Tasks.h"
#include "engine/tweens/Tweens.h"

namespace game::DailyRewards {

void DailyRewardCell::Init(DailyRewardStatus status, int rewardsMultiplier) {
    switch (status) {
        case DailyRewardStatus::Taken:
            _highlightImage->SetColor(_takenColor);
            break;
        case DailyRewardStatus::Active:
            _highlightImage->SetColor(_activeColor);
            // Minus one repeats without end, so the pulse runs until OnTaken kills it.
            _pulseTween =
                engine::ScaleTo(Owner(), PulseScale, PulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
            break;
        case DailyRewardStatus::None:
            _highlightImage->Owner().SetActive(false);
            break;
        default:
            throw engine::ArgumentOutOfRangeException("status");
    }
    for (DailyRewardDisplay& display : _displays) {
        // The product is stored because Rewards pays from it later: 50 with multiplier 3 shows and
        // pays 150.
        display.Resource.Amount *= rewardsMultiplier;
        const std::string amount = std::to_string(display.Resource.Amount);
        if (auto* text = display.AmountText.Get())
            text->SetText(display.UseXMarkBeforeAmount ? "x" + amount : amount);
    }
}

engine::Task<> DailyRewardCell::OnTaken(float animationDuration) {
    _pulseTween.Kill();
    // The killed pulse can stop anywhere between normal size and PulseScale, so the size is reset
    // here.
    Owner().SetLocalScale({1, 1, 1});
    engine::ui::Image& image = *_highlightImage;
    auto colour = engine::TweenValue<engine::Color>(
        image, [&image] { return image.GetColor(); }, [&image](engine::Color c) { image.SetColor(c); },
        _takenColor, animationDuration);
    co_await engine::CatchCancel(colour.AwaitEnd());
}

std::vector<WalletService::ResourceWithAmount> DailyRewardCell::Rewards() const {
    std::vector<WalletService::ResourceWithAmount> rewards;
    for (const DailyRewardDisplay& display : _displays)
        rewards.push_back(display.Resource);
    return rewards;
}

}  // namespace game::DailyRewards
