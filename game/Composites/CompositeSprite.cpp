#include "game/Composites/CompositeSprite.h"

#include "engine/scene/ComponentRegistry.h"

namespace game::Composites {

void CompositeSprite::OnCreate() {
    if (auto* target = _deliveryTarget.Get())
        _delivered = engine::ScopedSubscription(target->Delivered,
                                                [this](engine::SpriteRenderer& piece) { AddPiece(piece); });
}

void CompositeSprite::AddPiece(engine::SpriteRenderer& piece) {
    if (_currentPieces.insert(&piece).second) UpdateSprite();
}

void CompositeSprite::RemovePiece(engine::SpriteRenderer& piece) {
    if (_currentPieces.erase(&piece) > 0) UpdateSprite();
}

void CompositeSprite::UpdateSprite() {
    for (const auto& combination : _combinations) {
        std::set<const engine::SpriteRenderer*> pieces;
        for (const auto& piece : combination.Pieces)
            pieces.insert(piece.Get());
        if (pieces != _currentPieces) continue;
        if (auto* renderer = _spriteRenderer.Get()) renderer->SetSprite(combination.Sprite.Shared());
        return;
    }
}

}  // namespace game::Composites

ENGINE_REGISTER_COMPONENT(game::Composites::CompositeSprite, "CompositeSprite")
