#pragma once
// What a frame draws: textured triangles in screen pixels (origin top-left, y down), sorted by
// sorting layer, then order, then z (farther first), then hierarchy order. Every backend (SDL, the
// software renderer) draws a DrawList; everything visible (sprites, interface elements, overlays)
// submits into one.
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <span>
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
    bool operator==(const SortKey&) const = default;
};

struct DrawItem {
    std::shared_ptr<Texture> texture;  // null: solid colour triangles
    std::vector<Vertex> vertices;      // a triangle list: 3 vertices per triangle
    SortKey key;
    // Optional clip rectangle in screen pixels (scroll views); empty = none.
    glm::vec2 clipMin{0.0f}, clipMax{0.0f};
    // The texture's content version when the item was added: a repainted texture shows as a change.
    uint64_t textureVersion = 0;
    bool HasClip() const { return clipMax.x > clipMin.x && clipMax.y > clipMin.y; }
};

// The items live in slots that are kept from frame to frame, vertex storage and all, so a steady
// frame builds its list without touching the heap.
class DrawList {
public:
    DrawList() = default;
    DrawList(const DrawList& other) { CopyFrom(other); }
    DrawList& operator=(const DrawList& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    DrawList(DrawList&&) = default;
    DrawList& operator=(DrawList&&) = default;

    void Add(DrawItem item);
    // A fresh item at the end of the list: the texture given, no vertices (their storage kept), no
    // clip. A slot that already holds that texture keeps it as it is, which spares the shared count.
    DrawItem& Emplace(const std::shared_ptr<Texture>& texture = {});
    // Takes back the item Emplace just gave (it turned out to draw nothing).
    void DropLast();
    void Clear() { _count = 0; }
    // By the key; equal keys keep submission order.
    void Sort();
    std::span<const DrawItem> Items() const { return {_items.data(), _count}; }

    // Copies into the slots this list already has.
    void CopyFrom(const DrawList& other);
    // Draws exactly the same picture as the other list would, given the same clear colour: the same
    // items in the same order with the same vertices, clips and textures at the same content version.
    bool SameAs(const DrawList& other) const;
    // Whether two items draw exactly the same pixels (where nothing else differs).
    static bool SameItem(const DrawItem& a, const DrawItem& b);

    // Helpers for the common case: a quad given its four corners (top-left, top-right, bottom-right,
    // bottom-left in screen space) and the matching uv rectangle.
    static void AppendQuad(std::vector<Vertex>& out, const glm::vec2 corners[4], glm::vec2 uvMin,
                           glm::vec2 uvMax, Color color);

private:
    std::vector<DrawItem> _items;  // slots; the first _count are the list
    size_t _count = 0;
    std::vector<uint32_t> _order;  // scratch of Sort
    // The keys of the last sort, in submission order, and the order it found.
    std::vector<SortKey> _sortedKeys;
    std::vector<uint32_t> _sortedOrder;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::SortingLayer, Default, UI, Highlight)
