#pragma once
// Behaviour attached to an Object. Lifecycle, in order (docs/architecture.md has the whole frame):
//   Construct(container)  injection, before anything else, also for components on inactive objects
//   OnCreate()            once, when the object is first active (synchronously inside SetActive)
//   OnEnable()            each time the component becomes active and enabled
//   OnFirstFrame()        once, in the first frame it is enabled, before its first OnUpdate
//   OnUpdate() / OnLateUpdate()   every frame while active and enabled
//   OnDisable()           each time it stops being active and enabled (also before destruction)
//   OnDestroy()           once, at the end of the frame of Destroy, if OnCreate ran
// Once Destroy was called on it or its object, a component gets no more first-frame, update or enable
// callbacks; only the disable and destroy callbacks follow.
#include <string>
#include <type_traits>

#include "engine/core/Handle.h"

namespace engine {

class Object;
class World;
class Drawable;
class Container;
class Time;

class Component : public Trackable {
public:
    Component();
    ~Component() override;
    // Components alive in the process (see Object::LiveCount).
    static size_t LiveCount();

    Object& Owner() const { return *_owner; }
    World& GetWorld() const;
    const Time& GetTime() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Created, enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _enableCalled; }
    bool IsCreated() const { return _created; }
    // Destroy was called on this component; it is still alive until the end of the frame. Ask a Handle
    // whether a component still exists.
    bool IsDestroyRequested() const { return _destroyRequested; }
    // Destroyed, or on an object that is being destroyed: it gets no more frame callbacks.
    bool DestroyPending() const;

    // Deferred to the end of the frame.
    void Destroy();

    // Short type name for logs ("DragToTarget").
    virtual std::string TypeLabel() const;

    virtual void Construct(Container&) {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*hasFocus*/) {}

    // The component as something that draws, or null: the render system asks every component each
    // frame, and a virtual call costs far less than a cast.
    virtual const Drawable* AsDrawable() const { return nullptr; }

    // Where the concrete type is known (AddComponent, the component registry), the world learns
    // whether it has an OnUpdate or OnLateUpdate of its own; one that keeps the empty ones is not
    // called for them each frame. Without this note, both are called.
    template <class T>
    void NoteFrameCallbacksOf();

private:
    friend class Object;
    friend class World;

    Object* _owner = nullptr;
    size_t _order = 0;  // slot in the world's creation-order list
    bool _enabled = true;
    bool _injected = false;
    bool _created = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _destroyRequested = false;
    bool _destroyCalled = false;
    bool _ownUpdate = true;
    bool _ownLateUpdate = true;
};

namespace detail {
// Whether a callback as named through a component type is an override: naming one that no class
// between the type and Component overrides gives Component's own.
template <class MemberPointer>
constexpr bool IsOverride() {
    return !std::is_same_v<MemberPointer, void (Component::*)()>;
}
// Whether T, or a class between it and Component, overrides the callback. An override that cannot be
// named from here (a private one) counts as an override.
template <class T>
constexpr bool OverridesUpdate() {
    if constexpr (requires { &T::OnUpdate; }) return IsOverride<decltype(&T::OnUpdate)>();
    return true;
}
template <class T>
constexpr bool OverridesLateUpdate() {
    if constexpr (requires { &T::OnLateUpdate; }) return IsOverride<decltype(&T::OnLateUpdate)>();
    return true;
}
}  // namespace detail

template <class T>
void Component::NoteFrameCallbacksOf() {
    static_assert(std::is_base_of_v<Component, T>);
    _ownUpdate = detail::OverridesUpdate<T>();
    _ownLateUpdate = detail::OverridesLateUpdate<T>();
}

template <class T>
requires std::is_base_of_v<Component, T> Handle<T> HandleOf(T& component) {
    return Handle<T>(component, &component);
}

}  // namespace engine
