#pragma once
// A scroll view: a rectangle that shows only the part of its content inside it and moves the content
// when the pointer drags across it. The content (a RectTransform that is a child of the scroll view;
// the first child with one when not set) moves on the enabled axes and is held so that it keeps
// covering the view, or stays inside the view when it is the smaller of the two. No inertia.
// A press on a button inside the view that turns into a drag of more than DragThreshold pixels is
// handed over to the scroll view; that button then gets its release as cancelled and does not click.
#include <glm/vec2.hpp>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandler.h"
#include "engine/objects/Component.h"
#include "engine/render/Sprite.h"

namespace engine::ui {

class RectTransform;

class ScrollView : public Component, public IPointerHandler {
public:
    static constexpr float DragThreshold = 10.0f;  // screen pixels

    Handle<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;

    static constexpr auto Fields() {
        return std::tuple{Field("content", &ScrollView::content),
                          Field("horizontal", &ScrollView::horizontal),
                          Field("vertical", &ScrollView::vertical)};
    }

    RectTransform* Content() const;
    // Moves the content by a distance in canvas units, as far as the limits allow.
    void ScrollBy(glm::vec2 canvasDelta);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerDrag(const PointerEventData& data) override;

private:
    glm::vec2 _last{0.0f};
};

// The part of the screen where an object can be seen: the intersection of the rectangles of the active
// scroll views around it (empty when they do not overlap); none when no scroll view clips it.
std::optional<Bounds2D> VisibleScreenArea(const Object& object);

// The scroll views above an object (with their rectangles), nearest first: what clips it. Kept by an
// element that draws every frame, so the hierarchy is searched only when it changed.
struct ClipAncestor {
    Handle<ScrollView> view;
    Handle<RectTransform> rect;
};
void FindClipAncestors(const Object& object, std::vector<ClipAncestor>& out);
std::optional<Bounds2D> VisibleScreenArea(const std::vector<ClipAncestor>& ancestors);

}  // namespace engine::ui
