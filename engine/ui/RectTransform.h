#pragma once
// The rectangle of an interface element, placed inside its parent's rectangle (the nearest ancestor
// with a RectTransform, or the canvas). Anchors are fractions of the parent rectangle (0,0 bottom-left,
// 1,1 top-right); with both anchors equal the element has a fixed size (sizeDelta) and sits at
// anchoredPosition from that anchor point; spread anchors stretch it, sizeDelta then adding to the
// stretched size. The pivot (fractions of the element) is the point that anchoredPosition places and
// that rotation and scale turn around. Scale and z rotation are the object's own local scale and
// Euler z, so scale and rotate tweens work on interface elements as on sprites; the object's local
// position is not used.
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
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    static constexpr auto Fields() {
        return std::tuple{Field("anchorMin", &RectTransform::anchorMin),
                          Field("anchorMax", &RectTransform::anchorMax),
                          Field("pivot", &RectTransform::pivot),
                          Field("anchoredPosition", &RectTransform::anchoredPosition),
                          Field("sizeDelta", &RectTransform::sizeDelta)};
    }

    // The canvas above this element; null when it is not under one.
    Canvas* GetCanvas() const;

    // Resolved size in canvas units, and a setter that changes sizeDelta to reach it.
    glm::vec2 Size() const;
    void SetSize(glm::vec2 size);
    // The rectangle in the element's own frame (origin at the pivot), canvas units.
    Bounds2D LocalRect() const;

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

    // The placement, worked out again only when something it depends on changed: each element is
    // computed once however deep it sits, and once per draw pass at most it checks its parents.
    const Frame& Placement() const;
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

    CachedComponent<Canvas> _canvas;
    mutable Parent _parent;
    mutable Frame _placement;
    mutable Inputs _inputs;
    mutable uint64_t _revision = 0;  // 0: not worked out yet
    mutable uint64_t _checkedInPass = 0;
};

}  // namespace engine::ui
