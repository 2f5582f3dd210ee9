/*
 * Turns reports from separate sub-actions into flags and tells the level controller when all of
 * them are set.
 */
#include "game/NewScripts/MultipleManager.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "game/NewScripts/CookingGameController.h"

namespace game::NewScripts {

void MultipleManager::CheckMultipleActionsComplete(int actionId) {
    // An empty list rejects every id.
    if (actionId < 0 || actionId >= static_cast<int>(checks.size()))
        throw engine::ArgumentOutOfRangeException(
            "index",
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    checks[static_cast<size_t>(actionId)] = true;
    // Repeats don't raise the count: with three flags, reports 0, 0 and 2 give 2, so the step
    // stays open.
    if (std::count(checks.begin(), checks.end(), true) != static_cast<long>(checks.size())) return;
    // Every further report would complete another step and skip one: the step completes once.
    if (_stepCompleted) return;
    _stepCompleted = true;
    if (auto* controller = CookingGameController::Instance()) controller->OnStepCompleted();
}

}  // namespace game::NewScripts
