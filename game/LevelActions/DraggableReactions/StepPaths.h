#pragma once
// Alternative ways through a level: several paths under one chooser, each opened by its activator
// item. The first path whose activator completes wins: its objects appear, the shared objects go and
// every other path is hidden with everything under it.
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/DraggableReactions/StepHelper.h"
#include "game/NewScripts/StepItem.h"

namespace game::LevelActions::DraggableReactions {

class StepPath : public StepHelper {
public:
    engine::Handle<NewScripts::StepItem> _pathActivator;
    std::vector<engine::Handle<engine::Object>> _objectToEnable;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_pathActivator", &StepPath::_pathActivator),
                          engine::Field("_objectToEnable", &StepPath::_objectToEnable)};
    }

    engine::Event<StepPath&> Activated;

    void OnCreate() override;
    // Hides the path's own object, and with it everything under it.
    void Hide() { Owner().SetActive(false); }
};

class StepPaths : public StepHelper {
public:
    std::vector<engine::Handle<StepPath>> _paths;
    std::vector<engine::Handle<engine::Object>> _objectsToDisable;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_paths", &StepPaths::_paths),
                          engine::Field("_objectsToDisable", &StepPaths::_objectsToDisable)};
    }

    void OnCreate() override;

private:
    void OnPathActivated(StepPath& winner);
};

}  // namespace game::LevelActions::DraggableReactions
