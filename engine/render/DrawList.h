#pragma once
// What a frame draws: textured triangles in screen pixels (origin top-left, y down), sorted by
// sorting layer, then order, then z (farther first), then hierarchy order. Every backend (SDL, the
// software renderer) draws a DrawList; everything visible (sprites, interface elements, overlays)
// submits into one.
#include <glm/vec2.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/render/Texture.h"

namespace engine {

// Sorting layers in drawing order.
enum class SortingLayer : int { Default = 0, UI = 1, Highlight = 2 };
std::string_view SortingLayerName(SortingLayer layer);
bool SortingLayerFromName(std::string_view name, SortingLayer& out);

struct Vertex {
    glm::vec2 position;  // screen pixels
    glm::vec2 uv;        // 0..1, v = 0 at the top of the texture image
    Color color = Color::White();
};

struct SortKey {
    int layer = 0;
    int order = 0;
    float z = 0;  // world z; larger z is farther from the camera and draws first
    uint64_t hierarchy = 0;
};

struct DrawItem {
    std::shared_ptr<Texture> texture;  // null: solid colour triangles
    std::vector<Vertex> vertices;      // a triangle list: 3 vertices per triangle
    SortKey key;
    // Optional clip rectangle in screen pixels (scroll views); empty = none.
    glm::vec2 clipMin{0.0f}, clipMax{0.0f};
    bool HasClip() const { return clipMax.x > clipMin.x && clipMax.y > clipMin.y; }
};

class DrawList {
public:
    void Add(DrawItem item) { _items.push_back(std::move(item)); }
    void Clear() { _items.clear(); }
    // Stable sort by the key, so equal keys keep submission order.
    void Sort();
    const std::vector<DrawItem>& Items() const { return _items; }

    // Helpers for the common case: a quad given its four corners (top-left, top-right, bottom-right,
    // bottom-left in screen space) and the matching uv rectangle.
    static void AppendQuad(std::vector<Vertex>& out, const glm::vec2 corners[4], glm::vec2 uvMin,
                           glm::vec2 uvMax, Color color);

private:
    std::vector<DrawItem> _items;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::SortingLayer, Default, UI, Highlight)
