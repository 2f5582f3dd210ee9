#pragma once
// The rate-us popup's memory.
#include <cstdint>
#include <tuple>

#include "engine/core/Fields.h"
#include "game/SaveLoad/Contracts/ISaveData.h"

namespace game::ReviewRequest {

class ReviewData : public SaveLoad::Contracts::ISaveData {
public:
    bool NeverShowRateUs = false;
    // The progress level at which the popup last showed; -1 when it never did.
    int32_t PopupLastShownLevel = -1;

    int Version() const override { return 1; }

    static constexpr auto Fields() {
        return std::tuple{engine::Field("NeverShowRateUs", &ReviewData::NeverShowRateUs),
                          engine::Field("PopupLastShownLevel", &ReviewData::PopupLastShownLevel)};
    }
};

}  // namespace game::ReviewRequest
