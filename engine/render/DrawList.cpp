#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace engine {

std::string_view SortingLayerName(SortingLayer layer) {
    switch (layer) {
        case SortingLayer::Default:
            return "Default";
        case SortingLayer::UI:
            return "UI";
        case SortingLayer::Highlight:
            return "Highlight";
    }
    return "Default";
}

bool SortingLayerFromName(std::string_view name, SortingLayer& out) {
    for (SortingLayer l : {SortingLayer::Default, SortingLayer::UI, SortingLayer::Highlight})
        if (SortingLayerName(l) == name) {
            out = l;
            return true;
        }
    return false;
}

void DrawList::Add(DrawItem item) {
    DrawItem& slot = Emplace();
    slot = std::move(item);
    if (slot.texture) slot.textureVersion = slot.texture->Version();
}

DrawItem& DrawList::Emplace(const std::shared_ptr<Texture>& texture) {
    if (_count == _items.size()) _items.emplace_back();
    DrawItem& item = _items[_count++];
    if (item.texture != texture) item.texture = texture;
    item.vertices.clear();
    item.key = {};
    item.clipMin = item.clipMax = glm::vec2(0.0f);
    item.textureVersion = 0;
    return item;
}

void DrawList::DropLast() {
    if (_count > 0) _items[--_count].texture.reset();
}

void DrawList::Sort() {
    // Sorted by index, then the slots are permuted by swapping (which moves no vertex storage): this
    // stays stable without the temporary buffer a stable sort would allocate.
    // The order depends on the keys alone, in submission order: with the same keys as at the last
    // sort, the order found then is used again.
    bool sameKeys = _sortedKeys.size() == _count;
    for (uint32_t i = 0; i < _count; ++i) {
        DrawItem& item = _items[i];
        item.textureVersion = item.texture ? item.texture->Version() : 0;
        sameKeys = sameKeys && _sortedKeys[i] == item.key;
    }
    if (sameKeys) {
        _order = _sortedOrder;
    } else {
        _order.resize(_count);
        _sortedKeys.resize(_count);
        for (uint32_t i = 0; i < _count; ++i) {
            _order[i] = i;
            _sortedKeys[i] = _items[i].key;
        }
        const auto& items = _items;
        std::sort(_order.begin(), _order.end(), [&items](uint32_t ia, uint32_t ib) {
            const SortKey& a = items[ia].key;
            const SortKey& b = items[ib].key;
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.z != b.z) return a.z > b.z;
            if (a.hierarchy != b.hierarchy) return a.hierarchy < b.hierarchy;
            return ia < ib;
        });
        _sortedOrder = _order;
    }
    // Apply the permutation in place, cycle by cycle: slot i takes the item at _order[i].
    for (uint32_t i = 0; i < _count; ++i) {
        uint32_t current = i;
        while (_order[current] != i) {
            uint32_t next = _order[current];
            std::swap(_items[current], _items[next]);
            _order[current] = current;
            current = next;
        }
        _order[current] = current;
    }
}

void DrawList::CopyFrom(const DrawList& other) {
    if (_items.size() < other._count) _items.resize(other._count);
    for (size_t i = 0; i < other._count; ++i)
        _items[i] = other._items[i];  // vector assignment reuses the slot's storage when it fits
    for (size_t i = other._count; i < _count; ++i)
        _items[i].texture.reset();
    _count = other._count;
}

namespace {

// Vertices are compared as bytes: equal bytes draw the same picture, and a frame is compared with the
// one before at every frame, so this stays a plain memory compare.
static_assert(sizeof(Vertex) == sizeof(float) * 8, "a vertex has no padding");

bool SameVertices(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vertex)) == 0);
}

}  // namespace

bool DrawList::SameItem(const DrawItem& a, const DrawItem& b) {
    return a.texture == b.texture && a.textureVersion == b.textureVersion && a.clipMin == b.clipMin &&
           a.clipMax == b.clipMax && SameVertices(a.vertices, b.vertices);
}

bool DrawList::SameAs(const DrawList& other) const {
    if (_count != other._count) return false;
    for (size_t i = 0; i < _count; ++i)
        if (!SameItem(_items[i], other._items[i])) return false;
    return true;
}

void DrawList::AppendQuad(std::vector<Vertex>& out, const glm::vec2 corners[4], glm::vec2 uvMin,
                          glm::vec2 uvMax, Color color) {
    Vertex tl{corners[0], {uvMin.x, uvMin.y}, color};
    Vertex tr{corners[1], {uvMax.x, uvMin.y}, color};
    Vertex br{corners[2], {uvMax.x, uvMax.y}, color};
    Vertex bl{corners[3], {uvMin.x, uvMax.y}, color};
    out.insert(out.end(), {tl, tr, br, tl, br, bl});
}

}  // namespace engine
