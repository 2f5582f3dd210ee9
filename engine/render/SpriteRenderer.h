#pragma once
// Draws a sprite at its object's transform: tinted by a colour, in a sorting layer and order, through a
// material. Without a sprite it draws nothing. The object's world z takes part in the sorting.
// The sprite and the material are asset references in scene files ("sprites/kitchen/bowl_empty.svg",
// "materials/Reveal.material.json"); an animator on the object drives the sprite and the colour.
#include <memory>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteTarget.h"
#include "engine/scene/AssetRef.h"

namespace engine {

class SpriteRenderer : public Component, public Drawable, public ISpriteTarget {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> sprite) : _sprite(std::move(sprite)) {}

    const Drawable* AsDrawable() const override { return this; }

    const std::shared_ptr<Sprite>& GetSprite() const override { return _sprite.Shared(); }
    void SetSprite(std::shared_ptr<Sprite> sprite) override { _sprite = std::move(sprite); }
    // The sprite with the asset id it was read as (empty when code set it).
    const AssetRef<Sprite>& SpriteAsset() const { return _sprite; }
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }
    SortingLayer GetSortingLayer() const override { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    int GetSortingOrder() const override { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    // Null draws with the default sprite shader.
    const std::shared_ptr<Material>& GetMaterial() const { return _material.Shared(); }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    // The sprite's rectangle in world space, as an axis-aligned box around all its corners; empty
    // (zero size at the object's position) without a sprite.
    Bounds2D WorldBounds() const;

    void Submit(DrawList& list, const RenderContext& ctx) const override;

    static constexpr auto Fields() {
        return std::tuple{Field("sprite", &SpriteRenderer::_sprite),
                          Field("color", &SpriteRenderer::_color),
                          Field("sortingLayer", &SpriteRenderer::_sortingLayer),
                          Field("sortingOrder", &SpriteRenderer::_sortingOrder),
                          Field("flipX", &SpriteRenderer::_flipX),
                          Field("flipY", &SpriteRenderer::_flipY),
                          Field("material", &SpriteRenderer::_material)};
    }

private:
    AssetRef<Sprite> _sprite;
    Color _color = Color::White();
    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
    bool _flipX = false;
    bool _flipY = false;
    AssetRef<Material> _material;
};

}  // namespace engine
