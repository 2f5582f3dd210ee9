/*
 * Counts the completed members and compares the total with the list size or a custom target; an
 * empty handle never counts as completed.
 */
#include "game/NewScripts/StepItemGroup.h"

#include "game/NewScripts/StepItem.h"

namespace game::NewScripts {

bool StepItemGroup::Completed() const {
    int completed = 0;
    for (const auto& item : Items)
        if (item && item->IsCompleted()) ++completed;
    if (UseCustomTargetAmount) return completed >= CustomTargetAmount;
    return completed == static_cast<int>(Items.size());
}

}  // namespace game::NewScripts
