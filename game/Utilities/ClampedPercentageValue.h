#pragma once
// A percentage authored from 0 to 100, read as a fraction.
#include <tuple>

#include "engine/core/Fields.h"

namespace game::Utilities {

class ClampedPercentageValue {
public:
    float _percent = 0;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_percent", &ClampedPercentageValue::_percent).Range(0, 100)};
    }

    float Value() const { return _percent * 0.01f; }
};

}  // namespace game::Utilities
