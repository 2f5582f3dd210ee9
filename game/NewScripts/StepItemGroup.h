#pragma once
// Step items that complete together: when all members are completed, or at least a set number.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace game::NewScripts {

class StepItem;

struct StepItemGroup {
    bool UseCustomTargetAmount = false;
    int CustomTargetAmount = -1;
    std::vector<engine::Handle<StepItem>> Items;

    // A group with no members is complete; a member listed twice counts twice.
    bool Completed() const;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("UseCustomTargetAmount", &StepItemGroup::UseCustomTargetAmount),
                          engine::Field("CustomTargetAmount", &StepItemGroup::CustomTargetAmount),
                          engine::Field("Items", &StepItemGroup::Items)};
    }
};

}  // namespace game::NewScripts
