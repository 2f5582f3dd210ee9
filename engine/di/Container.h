#pragma once
// Dependency injection. The project container is filled by installers before the first scene; each
// scene has a child container that dies with it. Bindings are single shared instances: a class created
// on first resolve, an existing instance, or whatever a factory makes (for example a component on a
// new copy of a template). Resolving an unbound type throws ResolveError with the type's name.
//
// A scene component is never owned by a container: its object owns it. A component binding
// (BindExisting of a component, BindComponentFactory) remembers the component's liveness, so that
// ResolveHandle hands out a weak engine::Handle and resolving it once it is freed throws DeadHandleError.
// Components keep what they resolve from a component binding as a Handle, never as a pointer.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"

namespace engine {

class Container;

class ResolveError : public Error {
public:
    using Error::Error;
};

// A plain class that wants its dependencies in its constructor takes a Container&;
// otherwise it is default-constructed.
template <class T>
std::shared_ptr<T> ConstructWith(Container& c) {
    if constexpr (std::is_constructible_v<T, Container&>)
        return std::make_shared<T>(c);
    else
        return std::make_shared<T>();
}

class Container {
public:
    explicit Container(Container* parent = nullptr) : _parent(parent) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // I resolves to one Impl, created on first resolve.
    template <class I, class Impl = I>
    void BindSingle() {
        static_assert(std::is_convertible_v<Impl*, I*>);
        Put<I>([](Container& c) { return Made{AsI<I>(ConstructWith<Impl>(c)), nullptr}; });
    }

    // I resolves to what the factory makes on first resolve.
    template <class I, class F>
    void BindFactory(F factory) {
        Put<I>([factory = std::move(factory)](Container& c) mutable {
            std::shared_ptr<I> made = factory(c);
            return Made{std::static_pointer_cast<void>(made), nullptr};
        });
    }

    // I resolves to the component the factory returns on first resolve (for example a component on a new
    // copy of a template); its object owns it, the binding only remembers whether it is alive.
    template <class I, class F>
    void BindComponentFactory(F factory) {
        Put<I>([factory = std::move(factory)](Container& c) mutable {
            Handle<I> made = factory(c);
            return Made{NonOwning(made.Get()), made.LifeBlock()};
        });
    }

    // I resolves to this instance (shared ownership).
    template <class I>
    void BindInstance(std::shared_ptr<I> instance) {
        if (!instance) throw ArgumentNullException("instance");
        auto& b = Put<I>(nullptr);
        b.instance = std::static_pointer_cast<void>(instance);
        _creationOrder.push_back(b.instance);
    }

    // I resolves to an object owned elsewhere. A scene component (anything trackable) makes a component
    // binding; anything else must outlive the container.
    template <class I = void, class C>
    void BindExisting(C& instance) {
        using Bound = std::conditional_t<std::is_void_v<I>, C, I>;
        static_assert(std::is_convertible_v<C*, Bound*>);
        auto& b = Put<Bound>(nullptr);
        b.instance = NonOwning(static_cast<Bound*>(&instance));
        if constexpr (std::is_base_of_v<Trackable, C>) b.life = instance.Life();
    }

    // Alias resolves to whatever Target resolves to (one instance seen through two types).
    template <class Alias, class Target>
    void BindAlias() {
        static_assert(std::is_convertible_v<Target*, Alias*>);
        Put<Alias>([](Container& c) {
            Entry<Target> target = c.ResolveEntry<Target>();
            return Made{std::shared_ptr<Alias>(target.instance, static_cast<Alias*>(target.Get())),
                        target.life};
        });
    }

    template <class T>
    bool HasBinding() const {
        return Find(typeid(T)) != nullptr;
    }

    // Throws DeadHandleError when T is a component binding whose component was freed.
    template <class T>
    std::shared_ptr<T> ResolveShared() {
        Entry<T> entry = ResolveEntry<T>();
        if (entry.life && !entry.life->alive) throw DeadHandleError(TypeName<T>());
        return std::shared_ptr<T>(entry.instance, entry.Get());
    }

    template <class T>
    T& Resolve() {
        return *ResolveShared<T>();
    }

    // A weak handle to what T resolves to: a component binding, or a trackable service. Anything else
    // throws ResolveError (a plain service lives as long as its container; keep a reference to it).
    template <class T>
    Handle<T> ResolveHandle() {
        Entry<T> entry = ResolveEntry<T>();
        if (entry.life) return Handle<T>(entry.life, entry.Get());
        if constexpr (std::is_base_of_v<Trackable, T>) {
            return HandleOf(entry.Get());
        } else {
            if constexpr (std::is_polymorphic_v<T>)
                if (auto* tracked = dynamic_cast<Trackable*>(entry.Get()))
                    return Handle<T>(*tracked, entry.Get());
            throw ResolveError("The binding for type " + TypeName<T>() + " is not a scene component");
        }
    }

    // Null when unbound or when its component was freed.
    template <class T>
    T* TryResolve() {
        if (!HasBinding<T>()) return nullptr;
        Entry<T> entry = ResolveEntry<T>();
        return entry.life && !entry.life->alive ? nullptr : entry.Get();
    }

    // A null handle when unbound.
    template <class T>
    Handle<T> TryResolveHandle() {
        return HasBinding<T>() ? ResolveHandle<T>() : Handle<T>();
    }

    Container* Parent() const { return _parent; }

    ~Container() {
        // Release what was made here in reverse order of creation (a service may use the ones made
        // before it while it is freed); the bindings drop their references first so that the order
        // list holds the last one.
        for (auto& [type, binding] : _bindings)
            binding.instance.reset();
        while (!_creationOrder.empty())
            _creationOrder.pop_back();
        _bindings.clear();
    }

private:
    struct Made {
        std::shared_ptr<void> instance;
        std::shared_ptr<Liveness> life;  // set for a component: whether it still exists
    };
    struct Binding {
        std::function<Made(Container&)> factory;
        std::shared_ptr<void> instance;
        std::shared_ptr<Liveness> life;
        bool resolving = false;
    };

    template <class T>
    static std::shared_ptr<T> NonOwning(T* target) {
        return std::shared_ptr<T>(target, [](T*) {});
    }

    // What a binding resolved to; life is null for an instance the container owns or that outlives it.
    template <class T>
    struct Entry {
        std::shared_ptr<void> instance;
        std::shared_ptr<Liveness> life;
        T* Get() const { return static_cast<T*>(instance.get()); }
    };

    // Makes the instance on first resolve.
    template <class T>
    Entry<T> ResolveEntry() {
        auto [binding, owner] = FindWithOwner(typeid(T));
        if (!binding) throw ResolveError("No binding for type " + TypeName<T>());
        if (!binding->instance) {
            if (binding->resolving)
                throw ResolveError("Circular dependency while resolving " + TypeName<T>());
            binding->resolving = true;
            Made made;
            try {
                made = binding->factory(*owner);
            } catch (...) {
                binding->resolving = false;
                throw;
            }
            binding->resolving = false;
            if (!made.instance) throw ResolveError("The binding for type " + TypeName<T>() + " made nothing");
            binding->instance = std::move(made.instance);
            binding->life = std::move(made.life);
            if (!binding->life) owner->_creationOrder.push_back(binding->instance);
        }
        return {binding->instance, binding->life};
    }

    template <class I, class P>
    static std::shared_ptr<I> AsI(const std::shared_ptr<P>& p) {
        return std::static_pointer_cast<I>(p);
    }

    template <class I>
    Binding& Put(std::function<Made(Container&)> factory) {
        auto& b = _bindings[typeid(I)];
        if (b.factory || b.instance) throw ResolveError("Type " + TypeName<I>() + " is already bound");
        b.factory = std::move(factory);
        return b;
    }

    const Binding* Find(std::type_index t) const {
        for (const Container* c = this; c; c = c->_parent) {
            auto it = c->_bindings.find(t);
            if (it != c->_bindings.end()) return &it->second;
        }
        return nullptr;
    }
    std::pair<Binding*, Container*> FindWithOwner(std::type_index t) {
        for (Container* c = this; c; c = c->_parent) {
            auto it = c->_bindings.find(t);
            if (it != c->_bindings.end()) return {&it->second, c};
        }
        return {nullptr, nullptr};
    }

    Container* _parent;
    std::unordered_map<std::type_index, Binding> _bindings;
    std::vector<std::shared_ptr<void>> _creationOrder;
};

}  // namespace engine
