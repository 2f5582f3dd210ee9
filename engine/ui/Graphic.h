#pragma once
// Base of the interface elements that draw (Image, Text): a colour, whether the element catches the
// pointer, and the shared drawing path: its rectangle's triangles in its canvas's sorting layer and order,
// clipped by the scroll views it sits in. Draw order inside a canvas is hierarchy order, so later siblings
// draw on top; the pointer picks the topmost the same way.
#include <array>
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
    // Besides its placement, its canvas's scale and its colour, what an element's vertices are worked
    // out from: the corner of its picture it shows (pixels, y from the bottom, in a picture of
    // pictureSize; no picture: a size of -1) and a few numbers that shape it (a fill, an alignment).
    struct Look {
        PixelRect pictureRect;
        glm::ivec2 pictureSize{-1};
        std::array<float, 4> shape{};
        bool operator==(const Look&) const = default;
    };
    // How the element maps onto its rectangle: triangles given in the unit square, mapped onto a
    // rectangle of the element's frame and onto a uv rectangle of the texture.
    struct Shape {
        const std::vector<glm::vec2>& unitTriangles;
        Bounds2D localRect;
        glm::vec2 uvMin{0.0f}, uvMax{1.0f};
    };

    // Adds the element's triangles to the list, in its canvas's sorting layer and order and clipped by
    // the scroll views around it; nothing when it is clipped away or has no triangles. An element that
    // did not move and whose colour, canvas scale and look are the ones of its last frame gives the
    // vertices it gave then; only otherwise is `shape` asked for and are they worked out again: most of
    // an interface stands still from frame to frame.
    template <class MakeShape>
    void SubmitShaped(DrawList& list, const RenderContext& ctx, const std::shared_ptr<Texture>& texture,
                      const Look& look, MakeShape&& shape) const {
        bool same = false;
        DrawItem* item = BeginSubmit(list, ctx, texture, look, same);
        if (!item) return;
        if (!same) MakeVertices(shape());
        EndSubmit(list, *item);
    }

private:
    // The scroll views around the element, searched again only when the hierarchy changed.
    std::optional<Bounds2D> ClipArea() const;

    // The item for this frame, its key and clip set; null when nothing is drawn. `same`: the vertices
    // of the last frame still hold.
    DrawItem* BeginSubmit(DrawList& list, const RenderContext& ctx, const std::shared_ptr<Texture>& texture,
                          const Look& look, bool& same) const;
    void MakeVertices(const Shape& shape) const;
    // Hands the remembered vertices to the item (none: the item goes).
    void EndSubmit(DrawList& list, DrawItem& item) const;

    // What the vertices below were worked out from.
    struct DrawnFrom {
        uint64_t placement = 0;  // the rectangle's placement revision; 0: none worked out yet
        glm::vec2 screenSize{0.0f};
        float scale = 0;
        Color tint;
        Look look;
        bool operator==(const DrawnFrom&) const = default;
    };

    Color _tint = Color::White();
    CachedComponent<RectTransform> _rect;
    CachedComponent<Canvas> _canvas;
    mutable std::vector<ClipAncestor> _clipAncestors;
    mutable uint64_t _clipHierarchy = ~uint64_t{0};
    mutable DrawnFrom _drawnFrom;
    mutable std::vector<Vertex> _drawn;
};

}  // namespace engine::ui
