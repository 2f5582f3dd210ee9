/*
 * Walks the active scene and then the persistent one, and keeps the highest-ranked collider among
 * those that contain the point. Ranks compare field by field, so a later field counts only when
 * the earlier ones tie. The result is null when nothing is hit.
 */
#include "engine/input/ColliderPicking.h"

#include <tuple>

#include "engine/objects/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Drawable.h"

namespace engine {

namespace {

struct Rank {
    int layer = 0;
    int order = 0;
    float z = 0;
    size_t index = 0;
    // True when this one is drawn above (and so picked before) the other.
    bool Above(const Rank& o) const {
        // z is negated so that the smaller one compares greater: at equal layer and order, z -2
        // gives 2 and beats z 1, which gives -1.
        return std::tuple(layer, order, -z, index) > std::tuple(o.layer, o.order, -o.z, o.index);
    }
};

Rank RankOf(const Object& object, size_t index) {
    Rank r;
    r.index = index;
    r.z = object.Position().z;
    if (const Drawable* d = object.GetComponentInParent<Drawable>(true)) {
        r.layer = static_cast<int>(d->GetSortingLayer());
        r.order = d->GetSortingOrder();
    }
    return r;
}

}  // namespace

Collider2D* PickCollider(const World& world, glm::vec2 worldPoint) {
    Collider2D* best = nullptr;
    Rank bestRank;
    size_t index = 0;
    auto visit = [&](const Object& o) {
        // Both visits share this counter, so persistent objects get higher indices and win full
        // ties.
        ++index;
        for (Collider2D* c : o.GetComponents<Collider2D>()) {
            if (!c->IsActiveAndEnabled() || !c->OverlapPoint(worldPoint)) continue;
            Rank rank = RankOf(o, index);
            if (!best || rank.Above(bestRank)) {
                best = c;
                bestRank = rank;
            }
            break;  // one collider per object is enough: they share the object's rank
        }
        return true;
    };
    world.ActiveScene().VisitObjects(false, visit);
    world.PersistentScene().VisitObjects(false, visit);
    return best;
}

}  // namespace engine
