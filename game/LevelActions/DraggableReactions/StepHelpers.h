#pragma once
// Helpers that follow the level's step announcements: a collider that comes on once its item may act,
// a behaviour that comes on for good once one of its dependency groups is done. Both take the running
// controller at their first frame, so they act from the first completed step on.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/DraggableReactions/StepHelper.h"
#include "game/NewScripts/StepItem.h"
#include "game/NewScripts/StepItemGroup.h"

namespace game::NewScripts {
class CookingGameController;
}

namespace game::LevelActions::DraggableReactions {

class EnableBehaviourAfterDependencies : public StepHelper {
public:
    engine::Handle<engine::Component> _behaviour;
    std::vector<NewScripts::StepItemGroup> _dependencies;

    static constexpr auto Fields() {
        using E = EnableBehaviourAfterDependencies;
        return std::tuple{engine::Field("_behaviour", &E::_behaviour),
                          engine::Field("_dependencies", &E::_dependencies)};
    }

    void OnFirstFrame() override;

private:
    void OnStepChanged();
};

class EnableDraggableColliderOnStep : public StepHelper {
public:
    engine::Handle<NewScripts::StepItem> _draggableItem;
    engine::Handle<engine::Collider2D> _collider;

    static constexpr auto Fields() {
        using E = EnableDraggableColliderOnStep;
        return std::tuple{engine::Field("_draggableItem", &E::_draggableItem),
                          engine::Field("_collider", &E::_collider)};
    }

    void OnFirstFrame() override;

private:
    void OnStepChanged();
};

}  // namespace game::LevelActions::DraggableReactions
