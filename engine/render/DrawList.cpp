#include "engine/render/DrawList.h"

#include <algorithm>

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

void DrawList::Sort() {
    std::stable_sort(_items.begin(), _items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
        if (a.key.order != b.key.order) return a.key.order < b.key.order;
        if (a.key.z != b.key.z) return a.key.z > b.key.z;
        return a.key.hierarchy < b.key.hierarchy;
    });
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
