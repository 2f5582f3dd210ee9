#pragma once
// The level indices (values of ProgressData.Level, from 0) on which the rate-us popup may open.
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"

namespace game::ReviewRequest {

class RateUsPopupConfig {
public:
    std::vector<int32_t> _levelsToShowPanel;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_levelsToShowPanel", &RateUsPopupConfig::_levelsToShowPanel)};
    }

    const std::vector<int32_t>& GetLevelsToShowPanel() const { return _levelsToShowPanel; }
};

}  // namespace game::ReviewRequest
