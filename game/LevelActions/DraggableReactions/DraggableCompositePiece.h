#pragma once
// Keeps a dish's composite picture honest while one of its pieces is handled: the piece leaves the
// picture while it is held, comes back when it is let go, and leaves for good once its step is done.
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldKinds.h"
#include "game/Composites/CompositeSprite.h"
#include "game/LevelActions/DraggableReactions/StepHelper.h"
#include "game/NewScripts/StepItem.h"

namespace game::LevelActions::DraggableReactions {

class DraggableCompositePiece : public StepHelper {
public:
    engine::Handle<NewScripts::StepItem> _draggableItem;
    engine::Handle<engine::SpriteRenderer> _compositePiece;
    engine::Handle<Composites::CompositeSprite> _compositeSprite;

    static constexpr auto Fields() {
        using D = DraggableCompositePiece;
        return std::tuple{engine::Field("_draggableItem", &D::_draggableItem),
                          engine::Field("_compositePiece", &D::_compositePiece),
                          engine::Field("_compositeSprite", &D::_compositeSprite)};
    }

    NewScripts::StepItem* StepItem() const { return _draggableItem.Get(); }

    void OnCreate() override;
    // Also called when a delivered piece is picked up again, with no drag behind it.
    void OnDragStarted() { Change(&Composites::CompositeSprite::RemovePiece); }
    void OnDragEnded() { Change(&Composites::CompositeSprite::AddPiece); }

private:
    void Change(void (Composites::CompositeSprite::*change)(engine::SpriteRenderer&));
};

}  // namespace game::LevelActions::DraggableReactions
