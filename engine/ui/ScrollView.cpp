/*
 * Moves a scroll view's content under a dragging pointer and works out which part of the screen
 * the surrounding scroll views leave visible. A press records the pointer position, each drag
 * turns the step since then into canvas units, and ScrollBy limits it before moving the content.
 * The clipping functions are split into a hierarchy search and an intersection, so a caller can
 * keep the found list.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* ScrollView::Content() const {
    if (RectTransform* c = content.Get()) return c;
    for (size_t i = 0; i < Owner().ChildCount(); ++i)
        if (auto* rect = Owner().Child(i).GetComponent<RectTransform>()) return rect;
    return nullptr;
}

void ScrollView::ScrollBy(glm::vec2 canvasDelta) {
    RectTransform* view = Owner().GetComponent<RectTransform>();
    RectTransform* moving = Content();
    if (!view || !moving) return;
    glm::mat3 viewToCanvas = view->LocalToCanvas();
    if (std::abs(glm::determinant(viewToCanvas)) < 1e-12f) return;
    glm::mat3 canvasToView = glm::inverse(viewToCanvas);
    // Everything in the view's own frame, where the content's anchored position lives.
    glm::vec2 delta(canvasToView * glm::vec3(canvasDelta, 0.0f));
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;

    Bounds2D viewRect = view->LocalRect();
    Bounds2D contentRect = moving->LocalRect();
    glm::mat3 contentToView = canvasToView * moving->LocalToCanvas();
    glm::vec2 cMin(contentToView * glm::vec3(contentRect.min, 1.0f));
    glm::vec2 cMax(contentToView * glm::vec3(contentRect.max, 1.0f));
    for (int axis = 0; axis < 2; ++axis) {
        // The two edge gaps bound the move, whichever is larger. For a view from -100 to 100,
        // content from -100 to 300 may move by -200 to 0, and content from -50 to 50 by -50 to 50.
        // Content already outside these limits is pulled back, even by a delta of 0.
        float lo = std::min(viewRect.min[axis] - cMin[axis], viewRect.max[axis] - cMax[axis]);
        float hi = std::max(viewRect.min[axis] - cMin[axis], viewRect.max[axis] - cMax[axis]);
        delta[axis] = std::clamp(delta[axis], lo, hi);
    }
    moving->SetAnchoredPosition(moving->AnchoredPosition() + delta);
}

void ScrollView::OnPointerDown(const PointerEventData& data) {
    // Starting from the press position makes the first drag include the distance covered before it
    // was reported.
    _last = data.pressScreenPosition;
}

void ScrollView::OnPointerDrag(const PointerEventData& data) {
    glm::vec2 screenDelta = data.screenPosition - _last;
    _last = data.screenPosition;
    const Canvas* canvas = Owner().GetComponentInParent<Canvas>(true);
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // Screen y runs against canvas y, hence the sign: at scale 2, a step of (0, -20) pixels
    // scrolls by (0, 10).
    ScrollBy(glm::vec2(screenDelta.x, -screenDelta.y) / scale);
}

void FindClipAncestors(const Object& object, std::vector<ClipAncestor>& out) {
    out.clear();
    // The search starts at the parent, so a scroll view doesn't clip its own object.
    for (const Object* o = object.Parent(); o; o = o->Parent()) {
        ScrollView* view = o->GetComponent<ScrollView>();
        RectTransform* rect = view ? o->GetComponent<RectTransform>() : nullptr;
        if (rect) out.push_back({HandleOf(*view), HandleOf(*rect)});
    }
}

std::optional<Bounds2D> VisibleScreenArea(const std::vector<ClipAncestor>& ancestors) {
    std::optional<Bounds2D> area;
    for (const ClipAncestor& ancestor : ancestors) {
        const ScrollView* view = ancestor.view.Get();
        const RectTransform* rect = ancestor.rect.Get();
        if (!view || !rect || !view->IsActiveAndEnabled()) continue;
        Bounds2D b = rect->ScreenBounds();
        if (area) {
            area->min = glm::max(area->min, b.min);
            // Uses the min just updated and never falls below it: 0 to 100 cut with 150 to 200
            // becomes 150 to 150, an empty area and not an inverted one.
            area->max = glm::max(area->min, glm::min(area->max, b.max));
        } else {
            area = b;
        }
    }
    return area;
}

std::optional<Bounds2D> VisibleScreenArea(const Object& object) {
    std::vector<ClipAncestor> ancestors;
    FindClipAncestors(object, ancestors);
    return VisibleScreenArea(ancestors);
}

}  // namespace engine::ui

ENGINE_REGISTER_COMPONENT(engine::ui::ScrollView, "ScrollView")
