/*
 * Ties three pointer handlers to one coroutine task, with editor flags selecting the optional
 * stages of that task. The handlers decide whether an attempt succeeds, and the task owns
 * everything that happens afterwards, including completion. Two private flags link them: one marks
 * the task as running, the other remembers a press that came during it. Init has to run first,
 * since it records the home position and sorting order that the handlers restore.
 */
#pragma once
// An ingredient dragged (or tapped) onto its target that then plays an animation object (pouring,
// stirring, whisking) for the length of its animation, swapping what the table shows before and after,
// and completes its step only once the animation is over.
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldKinds.h"
#include "engine/tasks/Task.h"
#include "game/LevelActions/ActionMechanics.h"
#include "game/NewScripts/StepItem.h"

namespace game::LevelActions::ActionTypes {

// A failed release leaves the item ready for another attempt; a successful one locks it through
// Busy(), first by the running sequence and then by the completed state.
class DragAndPlayAnimation : public NewScripts::StepItem {
public:
    using Objects = std::vector<engine::Handle<engine::Object>>;

    // Editor fields.
    bool isClick = false;
    // Added to the pointer while dragging and taken off again for the snap test. With offsets 1
    // and 0.5, a finger at (2, 3) shows the item at (3, 3.5), and the release tests (2, 3).
    float offsetX = 0;
    float offsetY = 0;
    engine::AssetRef<engine::AudioClip> audioClipDown;
    engine::AssetRef<engine::AudioClip> audioClipUp;
    // Without a target a dragged item goes home on each release; a tapped one does not need it.
    engine::Handle<engine::Object> target;
    // There is no flag for this swap: naming a renderer here is enough for it to receive newSprite
    // once the waits are over.
    engine::Handle<engine::SpriteRenderer> targetSpriteRenderer;
    engine::AssetRef<engine::Sprite> newSprite;
    engine::Handle<engine::Object> animationObject;
    // Only its length is used, and only with needCheckTimerAnimation set; the sequence does not
    // switch this object on or off.
    engine::Handle<engine::Object> animationTimer;
    bool needCheckTimerAnimation = false;
    // Hides just the renderer on the item's own object, and shows it again after the waits.
    bool offIngredientDuringAnimation = false;
    bool returnToDefaultPositionBeforeAnimation = false;
    bool returnToDefaultPositionAfterAnimation = false;
    bool changeSpriteThisObject = false;
    engine::AssetRef<engine::Sprite> spriteThisObject;
    // Takes place after completion and ahead of the swapTargetObjectAfterAnimation swap, so with
    // both set the latter has the last word on shared objects.
    bool swapTargetObject = false;
    Objects objectToSwapList;
    Objects newObjectSwapList;
    bool swapTargetObjectBeforeAnimation = false;
    Objects objectToSwapBeforeAnimationList;
    Objects newObjectSwapBeforeAnimationList;
    bool swapTargetObjectAfterAnimation = false;
    Objects objectToSwapAfterAnimationList;
    Objects newObjectSwapAfterAnimationList;
    // Measured from the finger point to the target, not from the item as drawn.
    float _snapDistance = DefaultSnapDistance;
    // Switches off the renderers found through the children lookup. The sequence does not switch
    // them on again, apart from the item's own when offIngredientDuringAnimation is set too.
    bool disableVisibility = false;

    // An editor field is listed here as well as declared above; runtime state such as
    // _sequenceRunning stays out.
    static constexpr auto Fields() {
        using D = DragAndPlayAnimation;
        return std::tuple_cat(
            StepItem::Fields(),
            std::tuple{
                engine::Field("isClick", &D::isClick),
                engine::Field("offsetX", &D::offsetX),
                engine::Field("offsetY", &D::offsetY),
                engine::Field("audioClipDown", &D::audioClipDown),
                engine::Field("audioClipUp", &D::audioClipUp),
                engine::Field("target", &D::target),
                engine::Field("targetSpriteRenderer", &D::targetSpriteRenderer),
                engine::Field("newSprite", &D::newSprite),
                engine::Field("animationObject", &D::animationObject),
                engine::Field("animationTimer", &D::animationTimer),
                engine::Field("needCheckTimerAnimation", &D::needCheckTimerAnimation),
                engine::Field("offIngredientDuringAnimation", &D::offIngredientDuringAnimation),
                engine::Field("returnToDefaultPositionBeforeAnimation",
                              &D::returnToDefaultPositionBeforeAnimation),
                engine::Field("returnToDefaultPositionAfterAnimation",
                              &D::returnToDefaultPositionAfterAnimation),
                engine::Field("changeSpriteThisObject", &D::changeSpriteThisObject),
                engine::Field("spriteThisObject", &D::spriteThisObject),
                engine::Field("swapTargetObject", &D::swapTargetObject),
                engine::Field("objectToSwapList", &D::objectToSwapList),
                engine::Field("newObjectSwapList", &D::newObjectSwapList),
                engine::Field("swapTargetObjectBeforeAnimation", &D::swapTargetObjectBeforeAnimation),
                engine::Field("objectToSwapBeforeAnimationList", &D::objectToSwapBeforeAnimationList),
                engine::Field("newObjectSwapBeforeAnimationList", &D::newObjectSwapBeforeAnimationList),
                engine::Field("swapTargetObjectAfterAnimation", &D::swapTargetObjectAfterAnimation),
                engine::Field("objectToSwapAfterAnimationList", &D::objectToSwapAfterAnimationList),
                engine::Field("newObjectSwapAfterAnimationList", &D::newObjectSwapAfterAnimationList),
                engine::Field("_snapDistance", &D::_snapDistance),
                engine::Field("disableVisibility", &D::disableVisibility)});
    }

    void Init() override;
    void StartTip() override;
    void RemoveTip() override;
    void SimulateCompletion() override;

    // Turns false just before the step completes, so it does not tell a finished item from one
    // that was never started.
    bool SequenceRunning() const { return _sequenceRunning; }

protected:
    void MouseDown() override;
    void MouseDrag() override;
    void MouseUp() override;

private:
    // Throws when the inherited spriteRenderer is not set, which Init already runs into.
    engine::SpriteRenderer& MainRenderer() const;
    // Completed, or busy with its animation: either way the item does not start anything again.
    bool Busy() const { return IsCompleted() || _sequenceRunning; }
    void StartSequence();
    engine::Task<> PlayAnimationAndReturn();

    TipPulse _tween;
    HomePosition _originalPosition;
    // Looked up on the item's own object and allowed to be missing, unlike the renderer
    // MainRenderer() returns; the two may differ.
    engine::Handle<engine::SpriteRenderer> _ingredientSpriteRenderer;
    bool _sequenceRunning = false;
    bool _pressIgnored = false;
};

}  // namespace game::LevelActions::ActionTypes
