#pragma once
// Reactions to something finished (a step, a group of steps, a painter): switch objects on or off,
// lift a sprite above a group, or move on to the next stage behind smoke. Every Completed runs the
// reaction again; there is no once-only latch.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/objects/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/DraggableReactions/DragHelpers.h"
#include "game/LevelActions/DraggableReactions/StepHelper.h"
#include "game/NewScripts/StepInterfaces.h"

namespace game {
class SmokeAnimController;
}

namespace game::LevelActions::DraggableReactions {

class AfterStepReaction : public StepHelper {
public:
    // Editor field: any component that can complete.
    engine::Handle<NewScripts::ICompletable> _completableMono;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_completableMono", &AfterStepReaction::_completableMono)};
    }

    void OnCreate() override;

protected:
    virtual void OnStepCompleted() = 0;
};

// The objects list of the two switching reactions.
class ObjectsAfterStep : public AfterStepReaction {
public:
    std::vector<engine::Handle<engine::Object>> _data;

    static constexpr auto Fields() {
        return std::tuple_cat(AfterStepReaction::Fields(),
                              std::tuple{engine::Field("_data", &ObjectsAfterStep::_data)});
    }
};

class EnableObjectsAfterStep : public ObjectsAfterStep {
protected:
    void OnStepCompleted() override { SetObjectsActive(_data, true); }
};

class DisableObjectsAfterStep : public ObjectsAfterStep {
protected:
    void OnStepCompleted() override { SetObjectsActive(_data, false); }
};

// Applies when every condition object is shown in the scene (itself and all its parents active); an
// empty condition list always applies.
struct ConditionalObjectsToggle {
    std::vector<engine::Handle<engine::Object>> Conditions;
    std::vector<engine::Handle<engine::Object>> ToEnable;
    std::vector<engine::Handle<engine::Object>> ToDisable;

    static constexpr auto Fields() {
        using T = ConditionalObjectsToggle;
        return std::tuple{engine::Field("Conditions", &T::Conditions),
                          engine::Field("ToEnable", &T::ToEnable), engine::Field("ToDisable", &T::ToDisable)};
    }

    bool Holds() const;
};

// Only the first toggle that holds is applied.
class ConditionalObjectsAfterStep : public AfterStepReaction {
public:
    std::vector<ConditionalObjectsToggle> _data;

    static constexpr auto Fields() {
        return std::tuple_cat(AfterStepReaction::Fields(),
                              std::tuple{engine::Field("_data", &ConditionalObjectsAfterStep::_data)});
    }

protected:
    void OnStepCompleted() override;
};

// Shows the target one sorting order above the highest of the group.
class EnableAndSetMaxSortingAfterStep : public AfterStepReaction {
public:
    engine::Handle<SpriteRenderersGroup> _group;
    engine::Handle<engine::SpriteRenderer> _target;

    static constexpr auto Fields() {
        using E = EnableAndSetMaxSortingAfterStep;
        return std::tuple_cat(AfterStepReaction::Fields(), std::tuple{engine::Field("_group", &E::_group),
                                                                      engine::Field("_target", &E::_target)});
    }

protected:
    void OnStepCompleted() override;
};

class TierTransitionAfterStep : public AfterStepReaction {
public:
    float _delay = 0;
    engine::Handle<SmokeAnimController> _smoke;

    static constexpr auto Fields() {
        using T = TierTransitionAfterStep;
        return std::tuple_cat(AfterStepReaction::Fields(), std::tuple{engine::Field("_delay", &T::_delay),
                                                                      engine::Field("_smoke", &T::_smoke)});
    }

protected:
    void OnStepCompleted() override;
};

}  // namespace game::LevelActions::DraggableReactions
