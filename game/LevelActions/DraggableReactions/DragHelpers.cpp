/*
 * Connects an item's drag and completion events to small visual and collider changes. Each helper
 * subscribes once in OnCreate, and its lambdas resolve the objects they change when the event
 * fires, skipping a renderer or collider that is gone by then. Two of the helpers can find their
 * item on their own object; the other two do nothing without an assigned reference.
 */
#include "game/LevelActions/DraggableReactions/DragHelpers.h"

#include "engine/scene/ComponentRegistry.h"

namespace game::LevelActions::DraggableReactions {
namespace {

// The editor's convenience: a helper put next to its item needs no reference to it.
void FillFromOwnObject(engine::Handle<NewScripts::StepItem>& item, const engine::Object& owner) {
    // An assigned reference wins; the component lookup only fills an empty one.
    if (!item) item = engine::HandleOf(owner.GetComponent<NewScripts::StepItem>());
}

}  // namespace

void ChangeSpriteOnDrag::OnCreate() {
    FillFromOwnObject(_draggableItem, Owner());
    if (!_spriteRenderer) _spriteRenderer = engine::HandleOf(Owner().GetComponent<engine::SpriteRenderer>());
    // Still empty when the own object has no step item either; then there is nothing to follow.
    if (!_draggableItem) return;
    Listen(_draggableItem->DragStarted(), [this](NewScripts::IDraggable&) {
        auto* renderer = _spriteRenderer.Get();
        if (!renderer) return;
        // The original is read at the first drag and not at creation, so a sprite set in between
        // is the one that comes back. If the renderer is missing, the flag stays set and a later
        // drag can still record it.
        if (_isFirstDrag) {
            _original = renderer->GetSprite();
            _isFirstDrag = false;
        }
        renderer->SetSprite(_newSprite.Shared());
    });
    Listen(_draggableItem->DragEnded(), [this](NewScripts::IDraggable&) {
        if (auto* renderer = _spriteRenderer.Get()) renderer->SetSprite(_original);
    });
}

void DisableDraggableColliderOnComplete::OnCreate() {
    if (!_draggableItem) return;
    Listen(_draggableItem->Completed(), [this] {
        // Nothing in this helper switches the collider on again.
        if (auto* collider = _collider.Get()) collider->SetEnabled(false);
    });
}

void DisableObjectsOnDrag::OnCreate() {
    if (!_draggableMono) return;
    Listen(_draggableMono->DragStarted(),
           [this](NewScripts::IDraggable&) { SetObjectsActive(_disableOnDrag, false); });
    // The state before the drag is not remembered: the end of a drag switches on the whole list,
    // including objects that were off before it.
    Listen(_draggableMono->DragEnded(),
           [this](NewScripts::IDraggable&) { SetObjectsActive(_disableOnDrag, true); });
}

void EnableObjectsOnDrag::OnCreate() {
    FillFromOwnObject(_draggableItem, Owner());
    if (!_draggableItem) return;
    // Nothing is switched at creation, so objects meant to show only during a drag must start
    // inactive in the scene.
    Listen(_draggableItem->DragStarted(),
           [this](NewScripts::IDraggable&) { SetObjectsActive(_enableOnDrag, true); });
    Listen(_draggableItem->DragEnded(),
           [this](NewScripts::IDraggable&) { SetObjectsActive(_enableOnDrag, false); });
}

}  // namespace game::LevelActions::DraggableReactions

ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::ChangeSpriteOnDrag, "ChangeSpriteOnDrag")
ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::DisableDraggableColliderOnComplete,
                          "DisableDraggableColliderOnComplete")
ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::DisableObjectsOnDrag,
                          "DisableObjectsOnDrag")
ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::EnableObjectsOnDrag, "EnableObjectsOnDrag")
ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::SpriteRenderersGroup,
                          "SpriteRenderersGroup")
