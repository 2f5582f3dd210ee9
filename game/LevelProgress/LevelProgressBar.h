#pragma once
// One authored progress bar: a number of segments, each a fill with its icon, first segment first.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "game/LevelProgress/FillWithIcon.h"

namespace game::LevelProgress {

class LevelProgressBar : public engine::Component {
public:
    int _segmentsCount = 0;
    std::vector<FillWithIcon> _fills;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_segmentsCount", &LevelProgressBar::_segmentsCount),
                          engine::Field("_fills", &LevelProgressBar::_fills)};
    }

    int SegmentsCount() const { return _segmentsCount; }

    // Shows the bar with the first completedTiers segments full and the others empty.
    void Init(int completedTiers);
    // Shows the bar with its first segment at the progress.
    void Init(float progress);
    // A segment the bar does not have is left alone: the level goes on without it.
    void Render(int tier, float progress);
    void Render(float progress);
};

}  // namespace game::LevelProgress
