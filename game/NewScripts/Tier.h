/*
 * Groups the step items and draggable groups of one stage with its step count, all filled from the
 * fields listed in Fields.
 */
#pragma once
// Marks the root object of one stage of a level.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"

namespace game::LevelActions::ActionTypes {
class DraggableGroup;
}

namespace game::NewScripts {

class StepItem;

class Tier : public engine::Component {
public:
    std::vector<engine::Handle<StepItem>> _items;
    std::vector<engine::Handle<LevelActions::ActionTypes::DraggableGroup>> _groups;
    // Stored separately from the lists: adding an entry to _items or _groups leaves this number
    // unchanged.
    int _stepsAmount = 0;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_items", &Tier::_items), engine::Field("_groups", &Tier::_groups),
                          engine::Field("_stepsAmount", &Tier::_stepsAmount)};
    }

    int StepsAmount() const { return _stepsAmount; }
};

}  // namespace game::NewScripts
