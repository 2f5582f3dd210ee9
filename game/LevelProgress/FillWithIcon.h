#pragma once
// One segment of a progress bar: an image whose fill shows the segment's progress and the images of
// its icon, which fill once the segment is complete.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"

namespace game::LevelProgress {

class FillWithIcon {
public:
    static constexpr float RenderSeconds = 0.25f;

    engine::Handle<engine::ui::Image> _fill;
    std::vector<engine::Handle<engine::ui::Image>> _iconParts;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_fill", &FillWithIcon::_fill),
                          engine::Field("_iconParts", &FillWithIcon::_iconParts)};
    }

    // Shows the progress at once; the icon is full only at exactly 1.
    void Init(float progress) const;
    // Fills towards the progress over RenderSeconds, then fills the icon when the segment is complete.
    engine::Task<> RenderProgress(float progress) const;
};

}  // namespace game::LevelProgress
