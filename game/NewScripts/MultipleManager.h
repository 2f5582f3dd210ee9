#pragma once
// Completes a step once each of several sub-actions has reported.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"

namespace game::NewScripts {

class MultipleManager : public engine::Component {
public:
    std::vector<bool> checks;

    static constexpr auto Fields() { return std::tuple{engine::Field("checks", &MultipleManager::checks)}; }

    // Marks sub-action actionId done; the step completes once, when the last one reports.
    void CheckMultipleActionsComplete(int actionId);
    bool StepCompleted() const { return _stepCompleted; }

private:
    bool _stepCompleted = false;
};

}  // namespace game::NewScripts
