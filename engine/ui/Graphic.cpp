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
    if (!raycastTarget || !IsActiveAndEnabled() || !GetCanvas()) return false;
    const RectTransform* rect = Rect();
    if (!rect || !rect->ContainsScreenPoint(screen)) return false;
    auto clip = ClipArea();
    return !clip || clip->Contains(screen);
}

void Graphic::SubmitTriangles(DrawList& list, const RenderContext& ctx,
                              const std::shared_ptr<Texture>& texture,
                              const std::vector<glm::vec2>& unitTriangles, Bounds2D localRect,
                              glm::vec2 uvMin, glm::vec2 uvMax) const {
    const RectTransform* rect = Rect();
    const Canvas* canvas = GetCanvas();
    if (!rect || !canvas || unitTriangles.empty()) return;
    auto clip = ClipArea();
    if (clip && !(clip->max.x > clip->min.x && clip->max.y > clip->min.y)) return;  // scrolled out of sight
    DrawItem& item = list.Emplace(texture);
    if (clip) {
        item.clipMin = clip->min;
        item.clipMax = clip->max;
    }
    const glm::mat3 toScreen = canvas->CanvasToScreen() * rect->LocalToCanvas();
    Color tint = DrawColor();
    glm::vec2 size = localRect.Size();
    item.vertices.reserve(unitTriangles.size());
    for (glm::vec2 u : unitTriangles) {
        glm::vec2 local = localRect.min + u * size;
        glm::vec2 screen(toScreen * glm::vec3(local, 1.0f));
        // uv v grows downwards in the texture image while unit y grows upwards.
        glm::vec2 uv{uvMin.x + u.x * (uvMax.x - uvMin.x), uvMax.y + u.y * (uvMin.y - uvMax.y)};
        item.vertices.push_back({screen, uv, tint});
    }
    item.key = {static_cast<int>(canvas->sortingLayer), canvas->sortingOrder, 0.0f, ctx.hierarchyIndex};
}

}  // namespace engine::ui
