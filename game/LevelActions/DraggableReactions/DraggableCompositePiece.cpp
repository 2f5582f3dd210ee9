/*
 * Translates an item's drag and completion events into removing a piece from a composite picture
 * or adding it back.
 */
#include "game/LevelActions/DraggableReactions/DraggableCompositePiece.h"

#include "engine/scene/ComponentRegistry.h"

namespace game::LevelActions::DraggableReactions {

void DraggableCompositePiece::OnCreate() {
    if (!_draggableItem) return;
    Listen(_draggableItem->DragStarted(), [this](NewScripts::IDraggable&) { OnDragStarted(); });
    Listen(_draggableItem->DragEnded(), [this](NewScripts::IDraggable&) { OnDragEnded(); });
    // Completion removes the piece as a drag start does, so one put back by the end of the drag is
    // taken out again.
    Listen(_draggableItem->Completed(), [this] { OnDragStarted(); });
}

// The member pointer selects RemovePiece or AddPiece, so both share one check that the composite
// and the piece exist.
void DraggableCompositePiece::Change(void (Composites::CompositeSprite::*change)(engine::SpriteRenderer&)) {
    auto* composite = _compositeSprite.Get();
    auto* piece = _compositePiece.Get();
    if (composite && piece) (composite->*change)(*piece);
}

}  // namespace game::LevelActions::DraggableReactions

ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::DraggableCompositePiece,
                          "DraggableCompositePiece")
