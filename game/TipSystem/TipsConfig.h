#pragma once
// When a hesitating player is shown what to do next.
#include <tuple>

#include "engine/core/Fields.h"

namespace game::TipSystem {

class TipsConfig {
public:
    float TimeToShowTip = 5.0f;  // idle seconds of game time
    int WrongItemsTouchedBeforeTip = 3;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field("TimeToShowTip", &TipsConfig::TimeToShowTip),
            engine::Field("WrongItemsTouchedBeforeTip", &TipsConfig::WrongItemsTouchedBeforeTip)};
    }
};

}  // namespace game::TipSystem
