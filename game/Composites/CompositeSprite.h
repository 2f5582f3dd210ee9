#pragma once
// One picture for a container and the pieces now in it: the authors draw one sprite per set of pieces,
// and the composite shows the sprite whose set is exactly the set present. Pieces are told apart by
// their renderers; a piece that is destroyed leaves the set by itself. Pieces delivered to the composite's
// delivery target join the set by themselves; the set starts empty whatever the scene shows.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/ActionTypes/Deliver/DeliveryTarget.h"
#include "game/Utilities/LiveSet.h"

namespace game::Composites {

struct CompositeSpriteCombination {
    std::vector<engine::Handle<engine::SpriteRenderer>> Pieces;
    engine::AssetRef<engine::Sprite> Sprite;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("Pieces", &CompositeSpriteCombination::Pieces),
                          engine::Field("Sprite", &CompositeSpriteCombination::Sprite)};
    }
};

class CompositeSprite : public engine::Component {
public:
    engine::Handle<LevelActions::ActionTypes::Deliver::DeliveryTarget> _deliveryTarget;
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    // Tried in list order; the first whose pieces, taken as a set, are the present set wins.
    std::vector<CompositeSpriteCombination> _combinations;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_deliveryTarget", &CompositeSprite::_deliveryTarget),
                          engine::Field("_spriteRenderer", &CompositeSprite::_spriteRenderer),
                          engine::Field("_combinations", &CompositeSprite::_combinations)};
    }

    void OnCreate() override;
    // A piece destroyed since the last frame leaves the picture.
    void OnLateUpdate() override;

    // Each picks the sprite again only when the set changed; with no matching combination the picture
    // stays as it was.
    void AddPiece(engine::SpriteRenderer& piece);
    void RemovePiece(engine::SpriteRenderer& piece);

private:
    void UpdateSprite();

    Utilities::LiveSet<engine::SpriteRenderer> _currentPieces;
    engine::ScopedSubscription _delivered;
};

}  // namespace game::Composites
