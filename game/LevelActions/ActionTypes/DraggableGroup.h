#pragma once
// Several step items that make one step: the group marks them as members, so none of them moves the
// level on by itself, and advances the step once when exactly its target number of them is done.
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/scene/FieldKinds.h"
#include "game/NewScripts/StepInterfaces.h"

namespace game::NewScripts {
class CookingGameController;
class StepItem;
}  // namespace game::NewScripts

namespace game::LevelActions::ActionTypes {

class DraggableGroup : public engine::Component, public NewScripts::ICompletable {
public:
    // Editor fields.
    bool _useCustomTargetAmount = false;
    int _customTargetAmount = -1;
    std::vector<engine::Handle<NewScripts::StepItem>> _draggableItems;

    static constexpr auto Fields() {
        using G = DraggableGroup;
        return std::tuple{engine::Field("_useCustomTargetAmount", &G::_useCustomTargetAmount),
                          engine::Field("_customTargetAmount", &G::_customTargetAmount),
                          engine::Field("_draggableItems", &G::_draggableItems)};
    }

    // The custom amount when it is used, else every member. An amount the members cannot reach (the
    // default -1, or more than there are) leaves the group marking its members and never advancing.
    int TargetAmount() const;

    void Construct(engine::Container& container) override;
    void OnCreate() override;
    void OnDestroy() override;

    // Raised after the group has advanced the step, so listeners already see the next step.
    engine::Event<>& Completed() override { return _completed; }

private:
    void OnStepCompleted();

    engine::Handle<NewScripts::CookingGameController> _controller;
    std::vector<engine::ScopedSubscription> _memberCompletions;
    engine::Event<> _completed;
};

}  // namespace game::LevelActions::ActionTypes
