/*
 * Switches its own object off at creation when the daily rewards and hints are disabled.
 */
#include "game/Global/PartOfDailyRewardsAndHint.h"

#include "engine/objects/Object.h"
#include "game/Global/GlobalConfig.h"

namespace game::Global {

void PartOfDailyRewardsAndHint::OnCreate() {
    if (!GlobalConfig::DailyRewardsAndHintEnabled()) Owner().SetActive(false);
}

}  // namespace game::Global
