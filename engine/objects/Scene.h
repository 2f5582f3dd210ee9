#pragma once
// A scene: root objects and the scene's injection container (a child of the project container).
// A scene is built first and goes live when the world activates it; only then do callbacks run.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/objects/Object.h"

namespace engine {

class World;
class Container;

class Scene : public Trackable {
public:
    Scene(World& world, std::string name, bool persistent = false);
    ~Scene() override;

    const std::string& Name() const { return _name; }
    World& GetWorld() const { return *_world; }
    Container& GetContainer() const;
    bool IsLive() const { return _live; }
    bool IsPersistent() const { return _persistent; }

    Object& CreateObject(std::string name, Object* parent = nullptr);
    size_t RootCount() const { return _roots.size(); }
    Object& Root(size_t index) const { return *_roots.at(index); }
    // "Root/Child/Leaf"; null if absent.
    Object* Find(std::string_view path) const;

    template <class F>
    void VisitObjects(bool includeInactive, F&& visit) const {
        for (size_t i = 0; i < _roots.size(); ++i)
            if (!_roots[i]->VisitSubtree(includeInactive, visit)) return;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitObjects(includeInactive, [&](const Object& o) {
            for (T* t : o.GetComponents<T>())
                out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        T* found = nullptr;
        VisitObjects(includeInactive, [&](const Object& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

private:
    friend class Object;
    friend class World;

    void AdoptRoot(std::unique_ptr<Object> root);
    std::unique_ptr<Object> ReleaseRoot(Object& root);

    World* _world;
    std::string _name;
    bool _persistent;
    bool _live = false;
    std::unique_ptr<Container> _container;  // none for the persistent scene: it uses the project container
    std::vector<std::unique_ptr<Object>> _roots;
};

}  // namespace engine
