#pragma once
// One reward line of a day cell: what it pays (the week-1 amount, positive) and the label that shows it.
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/WalletService/ResourceWithAmount.h"

namespace game::DailyRewards {

class DailyRewardDisplay {
public:
    WalletService::ResourceWithAmount Resource;
    bool UseXMarkBeforeAmount = false;
    engine::Handle<engine::ui::Text> AmountText;

    static constexpr auto Fields() {
        using D = DailyRewardDisplay;
        return std::tuple{engine::Field("Resource", &D::Resource),
                          engine::Field("UseXMarkBeforeAmount", &D::UseXMarkBeforeAmount),
                          engine::Field("AmountText", &D::AmountText)};
    }
};

}  // namespace game::DailyRewards
