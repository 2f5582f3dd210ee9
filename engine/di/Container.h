#pragma once
// Dependency injection. The project container is filled by installers before the first scene; each
// scene has a child container that dies with it. Bindings are single shared instances: a class created
// on first resolve, an existing instance, or whatever a factory makes (for example a component on a
// new copy of a template). Resolving an unbound type throws ResolveError with the type's name.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Errors.h"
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
        Put<I>([](Container& c) { return std::static_pointer_cast<void>(AsI<I>(ConstructWith<Impl>(c))); });
    }

    // I resolves to what the factory makes on first resolve.
    template <class I, class F>
    void BindFactory(F factory) {
        Put<I>([factory = std::move(factory)](Container& c) mutable {
            std::shared_ptr<I> made = factory(c);
            return std::static_pointer_cast<void>(made);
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

    // I resolves to an object owned elsewhere (a scene component). The caller keeps it alive while bound.
    template <class I>
    void BindExisting(I& instance) {
        BindInstance<I>(std::shared_ptr<I>(&instance, [](I*) {}));
    }

    // Alias resolves to whatever Target resolves to (one instance seen through two types).
    template <class Alias, class Target>
    void BindAlias() {
        static_assert(std::is_convertible_v<Target*, Alias*>);
        Put<Alias>([](Container& c) {
            return std::static_pointer_cast<void>(AsI<Alias>(c.ResolveShared<Target>()));
        });
    }

    template <class T>
    bool HasBinding() const {
        return Find(typeid(T)) != nullptr;
    }

    template <class T>
    std::shared_ptr<T> ResolveShared() {
        auto [binding, owner] = FindWithOwner(typeid(T));
        if (!binding) throw ResolveError("No binding for type " + TypeName<T>());
        if (!binding->instance) {
            if (binding->resolving)
                throw ResolveError("Circular dependency while resolving " + TypeName<T>());
            binding->resolving = true;
            std::shared_ptr<void> made;
            try {
                made = binding->factory(*owner);
            } catch (...) {
                binding->resolving = false;
                throw;
            }
            binding->resolving = false;
            if (!made) throw ResolveError("The binding for type " + TypeName<T>() + " made nothing");
            binding->instance = std::move(made);
            owner->_creationOrder.push_back(binding->instance);
        }
        return std::static_pointer_cast<T>(binding->instance);
    }

    template <class T>
    T& Resolve() {
        return *ResolveShared<T>();
    }

    // Null when unbound.
    template <class T>
    T* TryResolve() {
        return HasBinding<T>() ? ResolveShared<T>().get() : nullptr;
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
    struct Binding {
        std::function<std::shared_ptr<void>(Container&)> factory;
        std::shared_ptr<void> instance;
        bool resolving = false;
    };

    template <class I, class P>
    static std::shared_ptr<I> AsI(const std::shared_ptr<P>& p) {
        return std::static_pointer_cast<I>(p);
    }

    template <class I>
    Binding& Put(std::function<std::shared_ptr<void>(Container&)> factory) {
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
