#include "engine/objects/Object.h"

#include <algorithm>
#include <atomic>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Rotation.h"
#include "engine/objects/HierarchyVersion.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"

namespace engine {
namespace {
std::atomic<size_t> g_liveObjects{0};

// What a sync is about to visit, held by handle because the callbacks it runs may destroy or move
// any of it. The storage is kept from sync to sync, so a frame that shows or hides something (a
// blinking hint) allocates nothing once it has grown. Each sync takes the part past where the list
// ended when it began (a nested sync stacks above it) and gives it back when done.
template <class T>
class SyncSnapshot {
public:
    SyncSnapshot() : _list(Storage()), _begin(_list.size()) {}
    ~SyncSnapshot() { _list.resize(_begin); }
    SyncSnapshot(const SyncSnapshot&) = delete;
    SyncSnapshot& operator=(const SyncSnapshot&) = delete;

    void Add(T& item) { _list.push_back(HandleOf(&item)); }
    size_t Size() const { return _list.size() - _begin; }
    // Null once the item is gone. By index: a nested sync may grow the storage and move it.
    T* Get(size_t i) const { return _list[_begin + i].Get(); }

private:
    static std::vector<Handle<T>>& Storage() {
        thread_local std::vector<Handle<T>> storage;
        return storage;
    }
    std::vector<Handle<T>>& _list;
    size_t _begin;
};
}  // namespace

size_t Object::LiveCount() {
    return g_liveObjects.load();
}

Object::Object(Scene& scene, std::string name) : _name(std::move(name)), _scene(&scene) {
    ++g_liveObjects;
}

Object::~Object() {
    --g_liveObjects;
    // Handles to this object and its components read null from here on, also from the destructors
    // that run below. Children go first, then the components, newest first (a later component may use
    // an earlier one while it is freed); each leaves the world's update order before it is freed.
    MarkDead();
    for (auto& c : _components)
        c->MarkDead();
    _children.clear();
    World& world = GetWorld();
    while (!_components.empty()) {
        world.Forget(*_components.back());
        _components.pop_back();
    }
}

World& Object::GetWorld() const {
    return _scene->GetWorld();
}

std::string Object::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

bool Object::HostsCallbacks() const {
    for (const Object* o = this; o; o = o->_parent)
        if (!o->_activeSelf || o->_destroyDone) return false;
    return true;
}

void Object::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    SyncSubtree();
}

void Object::SyncComponents() {
    if (!_scene->IsLive()) return;
    World& world = GetWorld();
    SyncSnapshot<Component> snapshot;
    for (auto& c : _components)
        snapshot.Add(*c);
    for (size_t i = 0; i < snapshot.Size(); ++i)
        if (Component* c = snapshot.Get(i)) world.Sync(*c);
}

void Object::SyncSubtree() {
    if (!_scene->IsLive()) return;
    Handle<Object> self = HandleOf(this);
    SyncComponents();
    if (!self) return;
    SyncSnapshot<Object> children;
    for (auto& c : _children)
        children.Add(*c);
    for (size_t i = 0; i < children.Size(); ++i)
        if (Object* child = children.Get(i)) child->SyncSubtree();
}

size_t Object::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

std::unique_ptr<Object> Object::DetachFromParent() {
    if (!_parent) return _scene->ReleaseRoot(*this);
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    return self;
}

void Object::SetSceneRecursive(Scene& scene) {
    _scene = &scene;
    for (auto& c : _children)
        c->SetSceneRecursive(scene);
}

bool Object::IsDescendantOf(const Object& other) const {
    for (const Object* o = _parent; o; o = o->_parent)
        if (o == &other) return true;
    return false;
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (newParent == _parent) return;
    if (newParent == this || (newParent && newParent->IsDescendantOf(*this)))
        throw InvalidOperationException("Cannot parent '" + _name + "' under itself or its own child.");
    glm::vec3 worldPos = Position();
    glm::quat worldRot = Rotation();
    glm::vec3 worldScale = LossyScale();

    Scene* oldScene = _scene;
    std::unique_ptr<Object> self = DetachFromParent();
    if (newParent) {
        if (&newParent->GetScene() != _scene) SetSceneRecursive(newParent->GetScene());
        _parent = newParent;
        newParent->_children.push_back(std::move(self));
    } else {
        _scene->AdoptRoot(std::move(self));
    }
    if (keepWorldPose) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 parentScale = _parent ? _parent->LossyScale() : glm::vec3(1.0f);
        auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
        _localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
    }
    HierarchyChanged();
    // Coming from a scene that was not live yet, the subtree still needs its injection.
    if (_scene != oldScene)
        GetWorld().BringUp(*this);
    else
        SyncSubtree();
}

Object* Object::Find(std::string_view relativePath) const {
    const Object* current = this;
    while (!relativePath.empty() && current) {
        size_t slash = relativePath.find('/');
        std::string_view part = relativePath.substr(0, slash);
        const Object* next = nullptr;
        for (auto& c : current->_children)
            if (c->_name == part) {
                next = c.get();
                break;
            }
        current = next;
        relativePath = slash == std::string_view::npos ? std::string_view() : relativePath.substr(slash + 1);
    }
    return const_cast<Object*>(current);
}

Object& Object::CreateChild(std::string name) {
    return _scene->CreateObject(std::move(name), this);
}

// --- transform ---

void Object::SetLocalEulerAngles(glm::vec3 e) {
    if (e == _localEuler) return;
    _localEuler = e;
    LayoutChanged();
}

void Object::SetLocalScale(glm::vec3 s) {
    if (s == _localScale) return;
    _localScale = s;
    LayoutChanged();
}

glm::quat Object::LocalRotation() const {
    return RotationFromEuler(_localEuler);
}

glm::quat Object::Rotation() const {
    return _parent ? _parent->Rotation() * LocalRotation() : LocalRotation();
}

void Object::SetRotation(glm::quat worldRotation) {
    glm::quat local = _parent ? glm::inverse(_parent->Rotation()) * worldRotation : worldRotation;
    SetLocalEulerAngles(EulerFromRotation(local));
}

glm::vec3 Object::EulerAngles() const {
    if (!_parent) return _localEuler;
    glm::vec3 parent = _parent->EulerAngles();
    if (parent.x == 0 && parent.y == 0 && _localEuler.x == 0 && _localEuler.y == 0)
        return {0, 0, parent.z + _localEuler.z};  // the common 2D case, exact
    return EulerFromRotation(Rotation());
}

glm::mat4 Object::LocalMatrix() const {
    if (_localEuler == glm::vec3(0.0f)) {  // unturned: scale, then move
        glm::mat4 m(1.0f);
        m[0][0] = _localScale.x;
        m[1][1] = _localScale.y;
        m[2][2] = _localScale.z;
        m[3] = glm::vec4(_localPosition, 1.0f);
        return m;
    }
    glm::mat4 m = glm::translate(glm::mat4(1.0f), _localPosition);
    m *= glm::toMat4(LocalRotation());
    return glm::scale(m, _localScale);
}

glm::mat4 Object::LocalToWorld() const {
    return _parent ? _parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Object::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

glm::vec3 Object::Position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Object::SetPosition(glm::vec3 worldPosition) {
    _localPosition = _parent ? _parent->InverseTransformPoint(worldPosition) : worldPosition;
}

glm::vec3 Object::LossyScale() const {
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

glm::vec3 Object::TransformPoint(glm::vec3 local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Object::InverseTransformPoint(glm::vec3 world) const {
    // Undo each level's translation, rotation and scale instead of inverting the whole matrix: an axis
    // scaled to zero (a panel popping up from nothing) then gives 0 on that axis, not NaN.
    glm::vec3 p = _parent ? _parent->InverseTransformPoint(world) : world;
    p = glm::inverse(LocalRotation()) * (p - _localPosition);
    auto undoScale = [](float v, float scale) { return scale == 0.0f ? 0.0f : v / scale; };
    return {undoScale(p.x, _localScale.x), undoScale(p.y, _localScale.y), undoScale(p.z, _localScale.z)};
}

// --- components, destruction ---

void Object::Attach(std::unique_ptr<Component> component) {
    component->_owner = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    HierarchyChanged();
    GetWorld().OnComponentAttached(ref);
}

void Object::Destroy() {
    if (_destroyRequested) return;
    _destroyRequested = true;
    GetWorld().QueueDestroy(*this);
}

void Object::MarkPersistent() {
    if (_parent)
        throw InvalidOperationException("Only a root object can survive scene loads: '" + Path() + "'");
    Scene& target = GetWorld().PersistentScene();
    if (_scene == &target) return;
    std::unique_ptr<Object> self = _scene->ReleaseRoot(*this);
    SetSceneRecursive(target);
    target.AdoptRoot(std::move(self));
    HierarchyChanged();  // it is now visited with the persistent scene
    // Made persistent while its scene was still being built: the persistent scene is live already.
    GetWorld().BringUp(*this);
}

}  // namespace engine
