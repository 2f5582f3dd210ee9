#pragma once
// What a tween works on. A tween dies (killed, no completion) as soon as its target is destroyed, and
// checks that before every read or write, so a getter or setter capturing the target by reference is
// safe. KillTweensOf(target) finds the tweens by it. A tween with no target (None) belongs to the world
// and must not touch scene objects.
#include "engine/tasks/Lifetime.h"

namespace engine {

class Component;
class Object;
class World;

class TweenTarget {
public:
    TweenTarget(const Object& object);
    TweenTarget(const Component& component);
    static TweenTarget None(World& world) { return TweenTarget(world); }

    World& GetWorld() const { return *_world; }
    const Lifetime& GetLifetime() const { return _lifetime; }
    const void* Key() const { return _key; }

private:
    explicit TweenTarget(World& world) : _world(&world), _lifetime(Lifetime::Project()) {}

    World* _world;
    Lifetime _lifetime;
    const void* _key = nullptr;
};

}  // namespace engine
