#pragma once
// Base of the interface elements that draw (Image, Text): a colour, whether the element catches the
// pointer, and the shared drawing path: its rectangle's triangles in its canvas's sorting layer and order,
// clipped by the scroll views it sits in. Draw order inside a canvas is hierarchy order, so later siblings
// draw on top; the pointer picks the topmost the same way.
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/objects/HierarchyVersion.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

class Canvas;
class RectTransform;

Color Multiply(Color a, Color b);

class Graphic : public Component, public Drawable {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    static constexpr auto Fields() {
        return std::tuple{Field("color", &Graphic::color), Field("raycastTarget", &Graphic::raycastTarget)};
    }

    const Drawable* AsDrawable() const override { return this; }

    RectTransform* Rect() const;
    Canvas* GetCanvas() const;
    SortingLayer GetSortingLayer() const override;
    int GetSortingOrder() const override;

    // Whether the interface raycast hits this element at a screen point: a raycast target, active, under
    // a canvas, inside its rectangle and inside the visible part of the scroll views around it.
    bool Raycast(glm::vec2 screen) const;

    // A multiplier over the colour for a passing look (a button's pressed tint); not saved.
    void SetTint(Color tint) { _tint = tint; }
    Color Tint() const { return _tint; }
    Color DrawColor() const { return Multiply(color, _tint); }

protected:
    // Maps triangles given in the unit square onto a rectangle of the element's frame (and onto a uv
    // rectangle of the texture), then adds them to the list. Nothing when the element is clipped away.
    void SubmitTriangles(DrawList& list, const RenderContext& ctx, const std::shared_ptr<Texture>& texture,
                         const std::vector<glm::vec2>& unitTriangles, Bounds2D localRect, glm::vec2 uvMin,
                         glm::vec2 uvMax) const;

private:
    // The scroll views around the element, searched again only when the hierarchy changed.
    std::optional<Bounds2D> ClipArea() const;

    Color _tint = Color::White();
    CachedComponent<RectTransform> _rect;
    CachedComponent<Canvas> _canvas;
    mutable std::vector<ClipAncestor> _clipAncestors;
    mutable uint64_t _clipHierarchy = ~uint64_t{0};
};

}  // namespace engine::ui
