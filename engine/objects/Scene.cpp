/*
 * Owns a scene's root objects, looks them up by path and passes their ownership in and out as
 * objects change parent or scene. Creating an object here runs no callbacks.
 */
#include "engine/objects/Scene.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/objects/World.h"

namespace engine {

Scene::Scene(World& world, std::string name, bool persistent)
    : _world(&world), _name(std::move(name)), _persistent(persistent) {
    if (!persistent) _container = std::make_unique<Container>(&world.ProjectContainer());
}

Scene::~Scene() {
    // Roots go before the container, so components being freed can still use what it holds.
    _roots.clear();
    _container.reset();
}

Container& Scene::GetContainer() const {
    return _container ? *_container : _world->ProjectContainer();
}

Object& Scene::CreateObject(std::string name, Object* parent) {
    auto object = std::make_unique<Object>(*this, std::move(name));
    Object& ref = *object;
    if (parent) {
        if (&parent->GetScene() != this)
            throw InvalidOperationException("Parent '" + parent->Path() + "' belongs to another scene");
        ref._parent = parent;
        parent->_children.push_back(std::move(object));
    } else {
        _roots.push_back(std::move(object));
    }
    return ref;
}

Object* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& root : _roots) {
        if (root->Name() != first) continue;
        if (slash == std::string_view::npos) return root.get();
        // Root names may repeat: for "A/B", a first "A" without a child "B" is passed over and the
        // next "A" is tried.
        if (Object* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<Object> root) {
    root->_parent = nullptr;
    _roots.push_back(std::move(root));
}

// The object must be a root of this scene, since the search result is used unchecked. The caller
// becomes sole owner: dropping the result frees the whole subtree.
std::unique_ptr<Object> Scene::ReleaseRoot(Object& root) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](auto& p) { return p.get() == &root; });
    std::unique_ptr<Object> out = std::move(*it);
    _roots.erase(it);
    return out;
}

}  // namespace engine
