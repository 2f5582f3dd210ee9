#pragma once
// Markers and records that only level authoring tools read, to preview a level's step order and its
// dependency groups. The game never creates, calls or reads them.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/objects/Component.h"

namespace game::NewScripts {
class StepItem;
class StepItemGroup;
}  // namespace game::NewScripts

namespace game::Dev {

class ItemsOrderPreview : public engine::Component {};
class DependenciesItemsOrderPreview : public engine::Component {};

class StepDependenciesPreviewPair {
public:
    engine::Handle<NewScripts::StepItem> Step;
    std::vector<engine::Handle<NewScripts::StepItemGroup>> Dependencies;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("Step", &StepDependenciesPreviewPair::Step),
                          engine::Field("Dependencies", &StepDependenciesPreviewPair::Dependencies)};
    }
};

class StepIdDraggableItemPair {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace game::Dev
