#pragma once
// A parent over several drag items that together make one step (the pieces of a sandwich, say): each
// member that completes asks it to check, and once every member is done the step completes, once,
// straight away or after the parent's own animation, a sprite change and a swap of objects.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldKinds.h"
#include "engine/tasks/Task.h"

namespace game::NewScripts {
class CookingGameController;
}

namespace game::LevelActions::ActionTypes {

class DragToTarget;
class DragAndPlayAnimation;
class DragAndMoveTargetObject;

class DragMultipleToTarget : public engine::Component {
public:
    // Editor fields.
    std::vector<engine::Handle<DragToTarget>> groupOfObjectsToDrag;
    std::vector<engine::Handle<DragAndPlayAnimation>> animationGroupOfObjectsToDrag;
    std::vector<engine::Handle<DragAndMoveTargetObject>> moveGroupOfObjectsToDrag;
    bool playAnimationAfterComplete = false;
    engine::Handle<engine::Object> animationObject;
    bool changeSpriteTargetObject = false;
    engine::Handle<engine::SpriteRenderer> spriteRendererTargetObject;
    engine::AssetRef<engine::Sprite> spriteToChangeTargetObject;
    bool swapTargetObject = false;
    engine::Handle<engine::Object> objectToSwap;
    engine::Handle<engine::Object> newObjectSwap;

    static constexpr auto Fields() {
        using D = DragMultipleToTarget;
        return std::tuple{engine::Field("groupOfObjectsToDrag", &D::groupOfObjectsToDrag),
                          engine::Field("animationGroupOfObjectsToDrag", &D::animationGroupOfObjectsToDrag),
                          engine::Field("moveGroupOfObjectsToDrag", &D::moveGroupOfObjectsToDrag),
                          engine::Field("playAnimationAfterComplete", &D::playAnimationAfterComplete),
                          engine::Field("animationObject", &D::animationObject),
                          engine::Field("changeSpriteTargetObject", &D::changeSpriteTargetObject),
                          engine::Field("spriteRendererTargetObject", &D::spriteRendererTargetObject),
                          engine::Field("spriteToChangeTargetObject", &D::spriteToChangeTargetObject),
                          engine::Field("swapTargetObject", &D::swapTargetObject),
                          engine::Field("objectToSwap", &D::objectToSwap),
                          engine::Field("newObjectSwap", &D::newObjectSwap)};
    }

    void Construct(engine::Container& container) override;
    // Called by a member after it completed: completes the step when every member is done.
    void CheckComplete();
    void SwapObjects();

    // A member's report goes to the parent over it, when there is one.
    static void ReportCompletion(const engine::Object& member);

private:
    engine::Task<> PlayAnimation();
    void Finish();

    engine::Handle<NewScripts::CookingGameController> _controller;
    // The step is this parent's to complete once: a member reporting again (or a late one) does nothing.
    bool _done = false;
};

}  // namespace game::LevelActions::ActionTypes
