/*
 * Answers whether an owner still lives and which scene it belongs to, using an untyped pointer to
 * the target and a shared liveness record that stays readable after the target is freed. _kind
 * decides the cast, and the pointer may be followed only once _life->alive has read true. A
 * project lifetime has neither record nor pointer, so the queries deal with that kind first.
 */
#include "engine/tasks/Lifetime.h"

#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/objects/Scene.h"

namespace engine {

Lifetime::Lifetime(const Scene& scene) : _kind(Kind::Scene), _life(scene.Life()), _target(&scene) {}

Lifetime::Lifetime(const Object& object) : _kind(Kind::Object), _life(object.Life()), _target(&object) {}

// The address is taken as a Component pointer before it becomes void, so the casts back to
// Component below are exact whatever the derived type's layout.
Lifetime::Lifetime(const Component& component)
    : _kind(Kind::Component), _life(component.Life()), _target(&component) {}

bool Lifetime::Ended() const {
    if (_kind == Kind::Project) return false;
    if (!_life->alive) return true;
    switch (_kind) {
        case Kind::Object:
            return static_cast<const Object*>(_target)->DestroyPending();
        case Kind::Component:
            return static_cast<const Component*>(_target)->DestroyPending();
        // Only a scene gets here, and it has no pending stage to ask about: it ends when its
        // liveness record does.
        default:
            return false;
    }
}

const Scene* Lifetime::CurrentScene() const {
    if (_kind == Kind::Project || !_life->alive) return nullptr;
    switch (_kind) {
        case Kind::Scene:
            return static_cast<const Scene*>(_target);
        case Kind::Object:
            return &static_cast<const Object*>(_target)->GetScene();
        case Kind::Component:
            return &static_cast<const Component*>(_target)->Owner().GetScene();
        default:
            return nullptr;
    }
}

std::string Lifetime::Describe() const {
    if (_kind == Kind::Project) return "the project";
    // A freed target cannot be asked for its name or path, so the text stays general.
    if (!_life->alive) return "an owner that is gone";
    switch (_kind) {
        case Kind::Scene:
            return "scene '" + static_cast<const Scene*>(_target)->Name() + "'";
        case Kind::Object:
            return "object '" + static_cast<const Object*>(_target)->Path() + "'";
        case Kind::Component: {
            auto* c = static_cast<const Component*>(_target);
            return "component " + c->TypeLabel() + " on '" + c->Owner().Path() + "'";
        }
        default:
            return {};
    }
}

}  // namespace engine
