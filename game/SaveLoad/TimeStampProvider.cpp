/*
 * Reads the system clock and rounds down to whole seconds, so 12.9 s gives 12.
 */
#include "game/SaveLoad/TimeStampProvider.h"

#include <chrono>

namespace game::SaveLoad {

int64_t TimeStampProvider::Provide() const {
    auto now = std::chrono::system_clock::now();
    return std::chrono::floor<std::chrono::seconds>(now.time_since_epoch()).count();
}

}  // namespace game::SaveLoad
