#pragma once
// The rectangle of an interface element, placed inside its parent's rectangle (the nearest ancestor
// with a RectTransform, or the canvas). Anchors are fractions of the parent rectangle (0,0 bottom-left,
// 1,1 top-right); with both anchors equal the element has a fixed size (sizeDelta) and sits at
// anchoredPosition from that anchor point; spread anchors stretch it, sizeDelta then adding to the
// stretched size. The pivot (fractions of the element) is the point that anchoredPosition places and
// that rotation and scale turn around. Scale and z rotation are the object's own local scale and
// Euler z, so scale and rotate tweens work on interface elements as on sprites; the object's local
// position is not used.
//
// An element remembers its placement. Everything that can move it (its fields, through the setters
// and when a scene file or a template copy writes them; a rotation or scale; a new parent; a
// component added or destroyed) moves engine::LayoutVersion(), so an element asked again with nothing
// changed answers at once, however deep it sits.
#include <array>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/objects/HierarchyVersion.h"
#include "engine/render/Sprite.h"

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
public:
    static constexpr auto Fields() {
        return std::tuple{Field("anchorMin", &RectTransform::_anchorMin),
                          Field("anchorMax", &RectTransform::_anchorMax),
                          Field("pivot", &RectTransform::_pivot),
                          Field("anchoredPosition", &RectTransform::_anchoredPosition),
                          Field("sizeDelta", &RectTransform::_sizeDelta)};
    }

    glm::vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 value) { Change(_anchorMin, value); }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 value) { Change(_anchorMax, value); }
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 value) { Change(_pivot, value); }
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 value) { Change(_anchoredPosition, value); }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 value) { Change(_sizeDelta, value); }

    // The canvas above this element; null when it is not under one.
    Canvas* GetCanvas() const;

    // Resolved size in canvas units, and a setter that changes sizeDelta to reach it.
    glm::vec2 Size() const;
    void SetSize(glm::vec2 size);
    // The rectangle in the element's own frame (origin at the pivot), canvas units.
    Bounds2D LocalRect() const;

    // Moves whenever the placement (LocalRect, LocalToCanvas) changes, and only then: what was worked
    // out from the placement at one revision still holds while this gives the same number. Revisions
    // are never reused, not even by another element.
    uint64_t PlacementRevision() const {
        (void)Placement();
        return _revision;
    }

    // Element frame -> canvas space, and element frame -> screen pixels.
    glm::mat3 LocalToCanvas() const;
    glm::mat3 LocalToScreen() const;
    glm::vec2 LocalToScreen(glm::vec2 local) const;
    glm::vec2 ScreenToLocal(glm::vec2 screen) const;

    // Screen pixels: corners top-left, top-right, bottom-right, bottom-left (as on screen when unrotated).
    std::array<glm::vec2, 4> ScreenCorners() const;
    Bounds2D ScreenBounds() const;
    glm::vec2 ScreenCenter() const;
    // Where the pivot is on screen; setting it moves anchoredPosition (a world point converted with the
    // camera's WorldToScreen lands an element on a sprite).
    glm::vec2 ScreenPosition() const;
    void SetScreenPosition(glm::vec2 screen);
    bool ContainsScreenPoint(glm::vec2 screen) const;

private:
    static void Change(glm::vec2& field, glm::vec2 value) {
        if (field == value) return;
        field = value;
        LayoutChanged();
    }

    // An element's placement: its frame -> canvas space, and its rectangle in its own frame.
    struct Frame {
        glm::mat3 toCanvas{1.0f};
        Bounds2D rect;
    };
    // Everything a placement is worked out from; the parent counts by the revision of its placement
    // (or, under the canvas itself, by the canvas's size).
    struct Inputs {
        glm::vec2 anchorMin{0.0f}, anchorMax{0.0f}, pivot{0.0f}, anchoredPosition{0.0f}, sizeDelta{0.0f},
            scale{0.0f};
        float rotation = 0;
        uint64_t parentRevision = 0;
        glm::vec2 canvasSize{0.0f};
        bool operator==(const Inputs&) const = default;
    };

    // The placement. At the layout version it was checked at, and with the same canvas size, it is
    // returned as it is; otherwise its inputs are compared (the parent's checked first, so each
    // element is checked once however deep it sits) and it is worked out again if one differs.
    const Frame& Placement() const;
    glm::vec2 CanvasSizeAtRoot() const;
    void SetRootCanvas(const Handle<Canvas>& root) const;
    // The nearest ancestor with a rectangle, or the canvas when it comes first; neither when the element
    // is not under a canvas.
    struct Parent {
        Handle<RectTransform> rect;
        Handle<Canvas> canvas;
        uint64_t hierarchy = ~uint64_t{0};
    };
    const Parent& FindParent() const;
    // The parent's placement; `revision` tells its version apart (0 under the canvas or nothing).
    Frame ParentFrame(uint64_t* revision = nullptr, glm::vec2* canvasSize = nullptr) const;
    glm::vec2 PivotInParent(const Frame& parent) const;
    glm::vec2 SizeIn(const Frame& parent) const;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};

    CachedComponent<Canvas> _canvas;
    mutable Parent _parent;
    mutable Frame _placement;
    mutable Inputs _inputs;
    mutable uint64_t _revision = 0;  // 0: not worked out yet
    // When the placement was last found current: the layout version then, and the size of the canvas
    // at the top of the element's chain (none: not under a canvas).
    mutable uint64_t _checkedAt = 0;
    mutable glm::vec2 _checkedCanvasSize{0.0f};
    mutable Handle<Canvas> _rootCanvas;
};

}  // namespace engine::ui
