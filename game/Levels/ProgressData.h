#pragma once
// The player's progress: which level comes next and the daily calendar's count.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "game/SaveLoad/Contracts/ISaveData.h"

namespace game::Levels {

class ProgressData : public SaveLoad::Contracts::ISaveData {
public:
    bool IsFirstLaunch = true;
    // Index into the level catalogue of the level to play next.
    int32_t Level = 0;
    int32_t DailyRewardsTaken = 0;
    // The local day of the last calendar claim as round-trip date text; none before the first claim.
    std::optional<std::string> LastDailyRewardDay;
    bool HintUsed = false;

    int Version() const override { return 1; }

    static constexpr auto Fields() {
        return std::tuple{engine::Field("IsFirstLaunch", &ProgressData::IsFirstLaunch),
                          engine::Field("Level", &ProgressData::Level),
                          engine::Field("DailyRewardsTaken", &ProgressData::DailyRewardsTaken),
                          engine::Field("LastDailyRewardDay", &ProgressData::LastDailyRewardDay),
                          engine::Field("HintUsed", &ProgressData::HintUsed)};
    }
};

}  // namespace game::Levels
