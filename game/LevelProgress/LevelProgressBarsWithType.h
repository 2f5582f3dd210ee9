#pragma once
// The bars authored for one kind of progress bar, of different segment counts.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"
#include "game/Analytics/AbTesting/RemoteTypes.h"

namespace game::LevelProgress {

class LevelProgressBar;

class LevelProgressBarsWithType {
public:
    Analytics::AbTesting::ProgressBarType Type = Analytics::AbTesting::ProgressBarType::None;
    std::vector<engine::Handle<LevelProgressBar>> Bars;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("Type", &LevelProgressBarsWithType::Type),
                          engine::Field("Bars", &LevelProgressBarsWithType::Bars)};
    }
};

}  // namespace game::LevelProgress
