#pragma once
#include "engine/core/Random.h"

namespace game::Utilities {

class RandomHelper {
public:
    RandomHelper() = delete;

    // True with the given chance (0..1).
    static bool Check(float chance) { return engine::Random::Global().Value() < chance; }
};

}  // namespace game::Utilities
