#pragma once
// A scene object: name, own active flag, ordered children, transform and components.
// Objects are owned by their parent (or their scene when at the root); everything else holds Handles.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/objects/Component.h"

namespace engine {

class Scene;
class World;

class Object : public Trackable {
public:
    Object(Scene& scene, std::string name);
    ~Object() override;

    // Objects alive in the process, in every world and template: a count that grows over level loads
    // is a leak (the soak run watches it).
    static size_t LiveCount();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // "Root/Child/Leaf"
    std::string Path() const;

    Scene& GetScene() const { return *_scene; }
    World& GetWorld() const;

    // --- activation ---
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    // Runs create/enable/disable callbacks over the subtree synchronously; the same state again does nothing.
    void SetActive(bool active);

    // --- hierarchy ---
    Object* Parent() const { return _parent; }
    size_t ChildCount() const { return _children.size(); }
    Object& Child(size_t index) const { return *_children.at(index); }
    size_t SiblingIndex() const;
    // Moves this object under newParent (nullptr: scene root). keepWorldPose keeps where it is on screen.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    // Direct or nested child by relative path ("Tier1/Bowl"); null if absent.
    Object* Find(std::string_view relativePath) const;
    Object& CreateChild(std::string name);
    bool IsDescendantOf(const Object& other) const;

    // --- transform ---
    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec3 p) { _localPosition = p; }
    // Rotation and scale place interface elements too: a change moves the layout version.
    glm::vec3 LocalEulerAngles() const { return _localEuler; }  // degrees
    void SetLocalEulerAngles(glm::vec3 e);
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec3 s);

    glm::quat LocalRotation() const;
    glm::quat Rotation() const;
    void SetRotation(glm::quat worldRotation);
    glm::vec3 EulerAngles() const;  // world, degrees
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 worldPosition);
    glm::vec3 LossyScale() const;
    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const;  // singular when a scale is 0; InverseTransformPoint is not
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;

    // --- components ---
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        owned->template NoteFrameCallbacksOf<T>();
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    void AddComponentPtr(std::unique_ptr<Component> component) { Attach(std::move(component)); }

    // Exact type, base class or interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (!c->IsDestroyRequested())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (!c->IsDestroyRequested())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then up the parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Object* o = this; o; o = o->_parent)
            if (includeInactive || o->ActiveInHierarchy())
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // This object first, then its subtree depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const Object& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree(includeInactive, [&](const Object& o) {
            for (T* t : o.GetComponents<T>())
                out.push_back(t);
            return true;
        });
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Visits this object and its subtree in hierarchy order; visit returns false to stop.
    // Inactive branches are skipped unless includeInactive.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const {
        if (!includeInactive && !ActiveInHierarchy()) return true;
        return VisitFromActive(includeInactive, visit);
    }

    // --- destruction and persistence ---
    // Deferred to the end of the frame; the object and its subtree get their callbacks once.
    void Destroy();
    // Destroy was called on this object itself (see DestroyPending for its parents).
    bool IsDestroyRequested() const { return _destroyRequested; }
    // This object or one of its parents is being destroyed (at the end of this frame, or right now).
    bool DestroyPending() const {
        for (const Object* o = this; o; o = o->_parent)
            if (o->_destroyRequested || o->_destroyDone) return true;
        return false;
    }
    // Survives scene loads (moved to the persistent scene's root; must be a root object).
    void MarkPersistent();

private:
    // VisitSubtree below an object known to be active (or with includeInactive): each child needs only
    // its own flag, so a visit costs the same at any depth.
    template <class F>
    bool VisitFromActive(bool includeInactive, F& visit) const {
        if (!visit(*this)) return false;
        if (!includeInactive && !_activeSelf) return true;  // the visit turned this object off
        for (const auto& child : _children)
            if ((includeInactive || child->_activeSelf) && !child->VisitFromActive(includeInactive, visit))
                return false;
        return true;
    }

    friend class Scene;
    friend class World;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void SyncSubtree();
    void SyncComponents();
    // Active in the hierarchy and not torn down: components here may be created and enabled.
    bool HostsCallbacks() const;
    std::unique_ptr<Object> DetachFromParent();
    void SetSceneRecursive(Scene& scene);

    std::string _name;
    Scene* _scene;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _destroyRequested = false;
    bool _destroyDone = false;

    glm::vec3 _localPosition{0.0f};
    glm::vec3 _localEuler{0.0f};
    glm::vec3 _localScale{1.0f};
};

}  // namespace engine
