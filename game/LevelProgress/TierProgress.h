#pragma once
// How many of one stage's steps are done.
#include <tuple>

#include "engine/core/Fields.h"

namespace game::LevelProgress {

class TierProgress {
public:
    int TotalSteps = 0;
    int CompletedSteps = 0;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("TotalSteps", &TierProgress::TotalSteps),
                          engine::Field("CompletedSteps", &TierProgress::CompletedSteps)};
    }

    // May pass 1 when a stage's items complete more often than it has steps.
    float Progress() const { return static_cast<float>(CompletedSteps) / static_cast<float>(TotalSteps); }
};

}  // namespace game::LevelProgress
