#pragma once
// One guided step of a multi-step tutorial: the step, the marks shown while it is current and the
// sprites lifted above the overlay with them.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class Object;
}
namespace game::NewScripts {
class StepItem;
}

namespace game::Tutorials {

struct TutorialStepData {
    engine::Handle<NewScripts::StepItem> StepItem;
    std::vector<engine::Handle<engine::Object>> ToShow;
    std::vector<engine::Handle<engine::SpriteRenderer>> ToHighlight;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("StepItem", &TutorialStepData::StepItem),
                          engine::Field("ToShow", &TutorialStepData::ToShow),
                          engine::Field("ToHighlight", &TutorialStepData::ToHighlight)};
    }
};

}  // namespace game::Tutorials
