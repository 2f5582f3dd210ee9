#pragma once
// A parent over several drag-to-target items that together make one step: each member that completes
// asks it to check, and once every member is done the step completes, once.
//
// Only the drag-to-target members are here for now; the animated and move-target members, and the
// animation and swaps after completion, come with those action types.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/scene/FieldKinds.h"

namespace game::NewScripts {
class CookingGameController;
}

namespace game::LevelActions::ActionTypes {

class DragToTarget;

class DragMultipleToTarget : public engine::Component {
public:
    std::vector<engine::Handle<DragToTarget>> groupOfObjectsToDrag;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("groupOfObjectsToDrag", &DragMultipleToTarget::groupOfObjectsToDrag)};
    }

    void Construct(engine::Container& container) override;
    // Called by a member after it completed: completes the step when every member is done.
    void CheckComplete();

private:
    engine::Handle<NewScripts::CookingGameController> _controller;
};

}  // namespace game::LevelActions::ActionTypes
