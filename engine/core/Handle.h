#pragma once
// Weak references between scene objects. A Handle reads as null once its target is destroyed;
// dereferencing a dead handle throws DeadHandleError naming the type instead of touching freed memory.
#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

namespace engine {

struct Liveness {
    bool alive = true;
};

// Base of everything a Handle can point at. The liveness block outlives the object.
class Trackable {
public:
    Trackable() : _life(std::make_shared<Liveness>()) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { _life->alive = false; }

    const std::shared_ptr<Liveness>& Life() const { return _life; }
    bool IsAlive() const { return _life->alive; }

protected:
    // Called when destruction is final, before the memory is freed.
    void MarkDead() { _life->alive = false; }

private:
    std::shared_ptr<Liveness> _life;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const Trackable& owner, T* target) : _life(target ? owner.Life() : nullptr), _ptr(target) {}
    // A target that lives as long as `life` says (for example a component bound in a container).
    Handle(std::shared_ptr<Liveness> life, T* target)
        : _life(target ? std::move(life) : nullptr), _ptr(target) {}

    // Handle<Derived> -> Handle<Base>.
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : _life(other.LifeBlock()), _ptr(other.Raw()) {}

    T* Get() const { return _life && _life->alive ? _ptr : nullptr; }
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    void Reset() {
        _life.reset();
        _ptr = nullptr;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

    // For conversions; do not dereference Raw() without checking Get().
    const std::shared_ptr<Liveness>& LifeBlock() const { return _life; }
    T* Raw() const { return _ptr; }

private:
    T& Deref() const {
        T* p = Get();
        if (!p) throw DeadHandleError(TypeName<T>());
        return *p;
    }

    std::shared_ptr<Liveness> _life;
    T* _ptr = nullptr;
};

// A handle to anything derived from Trackable.
template <class T>
requires std::is_base_of_v<Trackable, T> Handle<T> HandleOf(T* target) {
    return target ? Handle<T>(*target, target) : Handle<T>();
}

// A handle to an interface implemented by a trackable object (for example an IDraggable component).
template <class I>
Handle<I> HandleAs(Trackable* target) {
    if (!target) return {};
    return Handle<I>(*target, dynamic_cast<I*>(target));
}

}  // namespace engine
