/*
 * Shared base for drawing and hit-testing interface elements. Submission runs in order:
 * BeginSubmit adds a draw item and reports whether its inputs changed, MakeVertices rebuilds the
 * kept vertices, and EndSubmit copies them into the item. Drawing and Raycast use the same
 * rectangle, canvas and clip area.
 */
#include "engine/ui/Graphic.h"

#include "engine/objects/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

RectTransform* Graphic::Rect() const {
    return _rect.Get([this] { return Owner().GetComponent<RectTransform>(); });
}

Canvas* Graphic::GetCanvas() const {
    return _canvas.Get([this] { return Owner().GetComponentInParent<Canvas>(true); });
}

std::optional<Bounds2D> Graphic::ClipArea() const {
    const uint64_t now = HierarchyVersion();
    // The ancestor list is searched again only when the hierarchy version changes; the visible
    // area is worked out on every call.
    if (_clipHierarchy != now) {
        FindClipAncestors(Owner(), _clipAncestors);
        _clipHierarchy = now;
    }
    return VisibleScreenArea(_clipAncestors);
}

SortingLayer Graphic::GetSortingLayer() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->sortingLayer : SortingLayer::UI;
}

int Graphic::GetSortingOrder() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->sortingOrder : 0;
}

bool Graphic::Raycast(glm::vec2 screen) const {
    // Without a canvas there is nothing to hit, matching BeginSubmit, which draws nothing then.
    if (!raycastTarget || !IsActiveAndEnabled() || !GetCanvas()) return false;
    const RectTransform* rect = Rect();
    if (!rect || !rect->ContainsScreenPoint(screen)) return false;
    auto clip = ClipArea();
    return !clip || clip->Contains(screen);
}

// Null means no item was added to the list. When same comes back true, the inputs recorded here
// equal the last ones, so vertices kept from then still fit.
DrawItem* Graphic::BeginSubmit(DrawList& list, const RenderContext& ctx,
                               const std::shared_ptr<Texture>& texture, const Look& look, bool& same) const {
    const RectTransform* rect = Rect();
    const Canvas* canvas = GetCanvas();
    if (!rect || !canvas) return nullptr;
    auto clip = ClipArea();
    if (clip && !(clip->max.x > clip->min.x && clip->max.y > clip->min.y)) return nullptr;  // scrolled away
    const DrawnFrom from{rect->PlacementRevision(), canvas->ScreenSize(), canvas->ScaleFactor(), DrawColor(),
                         look};
    // Compare first, then store; the other way round same would always be true.
    same = from == _drawnFrom;
    if (!same) _drawnFrom = from;
    DrawItem& item = list.Emplace(texture);
    if (clip) {
        item.clipMin = clip->min;
        item.clipMax = clip->max;
    }
    item.key = {static_cast<int>(canvas->sortingLayer), canvas->sortingOrder, 0.0f, ctx.hierarchyIndex};
    return &item;
}

// Takes its tint from what BeginSubmit recorded, so it must run after it. Clearing first means a
// missing rectangle or canvas leaves no vertices, and EndSubmit then drops the item.
void Graphic::MakeVertices(const Shape& shape) const {
    _drawn.clear();
    const RectTransform* rect = Rect();
    const Canvas* canvas = GetCanvas();
    if (!rect || !canvas) return;
    // Applied right to left: local to canvas, then canvas to screen.
    const glm::mat3 toScreen = canvas->CanvasToScreen() * rect->LocalToCanvas();
    const Color tint = _drawnFrom.tint;
    const Bounds2D localRect = shape.localRect;
    const glm::vec2 size = localRect.Size();
    const glm::vec2 uvMin = shape.uvMin, uvMax = shape.uvMax;
    for (glm::vec2 u : shape.unitTriangles) {
        // Unit corners stretch over the rectangle: with min (-50, -10) and size (100, 20), u (1,
        // 0.5) gives (50, 0).
        glm::vec2 local = localRect.min + u * size;
        glm::vec2 screen(toScreen * glm::vec3(local, 1.0f));
        // uv v grows downwards in the texture image while unit y grows upwards.
        glm::vec2 uv{uvMin.x + u.x * (uvMax.x - uvMin.x), uvMax.y + u.y * (uvMin.y - uvMax.y)};
        _drawn.push_back({screen, uv, tint});
    }
}

// DropLast takes back the item from BeginSubmit, so nothing else may be added to the list in
// between. The vertices are copied, not moved, so they remain for a later frame.
void Graphic::EndSubmit(DrawList& list, DrawItem& item) const {
    if (_drawn.empty())
        list.DropLast();
    else
        item.vertices.assign(_drawn.begin(), _drawn.end());
}

}  // namespace engine::ui
