/*
 * Keeps a set of live pieces and looks up the sprite drawn for exactly that set. Pieces enter by
 * delivery or AddPiece and leave by RemovePiece or by being destroyed, which the late update
 * notices; each path calls UpdateSprite only if the set changed.
 */
#include "game/Composites/CompositeSprite.h"

#include <set>

#include "engine/scene/ComponentRegistry.h"

namespace game::Composites {

void CompositeSprite::OnCreate() {
    if (auto* target = _deliveryTarget.Get())
        _delivered = engine::ScopedSubscription(target->Delivered,
                                                [this](engine::SpriteRenderer& piece) { AddPiece(piece); });
}

void CompositeSprite::OnLateUpdate() {
    if (_currentPieces.DropDead()) UpdateSprite();
}

void CompositeSprite::AddPiece(engine::SpriteRenderer& piece) {
    if (_currentPieces.Insert(piece)) UpdateSprite();
}

void CompositeSprite::RemovePiece(engine::SpriteRenderer& piece) {
    if (_currentPieces.Erase(piece)) UpdateSprite();
}

void CompositeSprite::UpdateSprite() {
    std::vector<engine::SpriteRenderer*> present = _currentPieces.Live();
    // Building sets from both sides makes list order and repeats irrelevant: a combination listing
    // A, B, A matches B and A present, but not A alone.
    std::set<const engine::SpriteRenderer*> current(present.begin(), present.end());
    for (const auto& combination : _combinations) {
        // A destroyed piece of a combination reads as null, which no present set holds.
        std::set<const engine::SpriteRenderer*> pieces;
        for (const auto& piece : combination.Pieces)
            pieces.insert(piece.Get());
        // The match must be exact, so a combination with no pieces fits only the empty set and can
        // supply the picture for an empty container.
        if (pieces != current) continue;
        if (auto* renderer = _spriteRenderer.Get()) renderer->SetSprite(combination.Sprite.Shared());
        return;
    }
}

}  // namespace game::Composites

ENGINE_REGISTER_COMPONENT(game::Composites::CompositeSprite, "CompositeSprite")
