#include "engine/objects/World.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/objects/HierarchyVersion.h"

namespace engine {

World::World()
    : _projectContainer(std::make_unique<Container>()),
      _persistent(std::make_unique<Scene>(*this, "Persistent", true)),
      _active(std::make_unique<Scene>(*this, "Empty")) {
    _persistent->_live = true;
    _active->_live = true;
}

World::~World() {
    // A scene that was to go live (built ahead, or handed over during a frame) goes first, while
    // everything it was made in is still whole.
    _pendingLoad = nullptr;
    _pendingReady = nullptr;
    // Tear down like a scene change, so every destroy callback runs before anything is freed.
    _replacing = true;
    _active->_live = false;
    _persistent->_live = false;
    SceneUnloading.Invoke(*_active);
    for (size_t i = 0; i < _active->RootCount(); ++i)
        RunDestroyCallbacks(_active->Root(i));
    for (size_t i = 0; i < _persistent->RootCount(); ++i)
        RunDestroyCallbacks(_persistent->Root(i));
    _active.reset();
    _persistent.reset();
    _ordered.clear();
    _orderedCalls.clear();
    _projectContainer.reset();
}

std::unique_ptr<Scene> World::NewScene(std::string name) {
    return std::make_unique<Scene>(*this, std::move(name));
}

void World::LogCallbackFailure(Component& component, const char* callback, const char* what) {
    std::string where =
        std::string(callback) + " of " + component.TypeLabel() + " on '" + component.Owner().Path() + "'";
    if (what)
        Log::Error("Exception in " + where + ": " + what);
    else
        Log::Error("Unknown exception in " + where);
}

void World::SafeCallback(Component& component, const char* callback, void (Component::*method)()) {
    SafeCall(component, callback, [&] { (component.*method)(); });
}

void World::Inject(Component& component) {
    if (component._injected) return;
    component._injected = true;
    Container& container = component.Owner().GetScene().GetContainer();
    // An injection failure is a content or wiring error: log it and let the component run without.
    SafeCall(component, "Construct", [&] { component.Construct(container); });
}

void World::OnComponentAttached(Component& component) {
    Scene& scene = component.Owner().GetScene();
    if (!scene.IsLive() || _batchDepth > 0) {
        if (scene.IsLive()) _batchPending.push_back(HandleOf(component));
        return;  // a scene being built is injected when it goes live
    }
    Inject(component);
    Sync(component);
}

void World::EndBatch() {
    if (--_batchDepth > 0) return;
    auto pending = std::move(_batchPending);
    _batchPending.clear();
    for (auto& h : pending)
        if (Component* c = h.Get()) Inject(*c);
    for (auto& h : pending)
        if (Component* c = h.Get()) Sync(*c);
}

void World::Sync(Component& c) {
    if (c._destroyCalled || !c._owner) return;
    Object& o = c.Owner();
    if (!o.GetScene().IsLive() || (_batchDepth > 0 && !c._injected)) return;
    if (!c._created) {
        if (!o.HostsCallbacks()) return;
        Inject(c);
        c._created = true;
        c._order = _ordered.size();
        _ordered.push_back(&c);
        _orderedCalls.push_back(
            static_cast<uint8_t>((c._ownUpdate ? kUpdates : 0) | (c._ownLateUpdate ? kLateUpdates : 0)));
        _pendingFirstFrame.push_back(HandleOf(c));
        _firstFrameDue = true;
        Handle<Component> self = HandleOf(c);
        SafeCallback(c, "OnCreate", &Component::OnCreate);
        if (!self || c._destroyCalled) return;
    }
    // A component on its way out (it or its object destroyed, say from its own OnCreate) is not
    // enabled again; its destroy callbacks follow at the end of the frame.
    bool shouldEnable = c._enabled && o.HostsCallbacks() && !c.DestroyPending();
    if (shouldEnable && !c._enableCalled) {
        c._enableCalled = true;
        _firstFrameDue = true;
        ActivationChanged();
        SafeCallback(c, "OnEnable", &Component::OnEnable);
    } else if (!shouldEnable && c._enableCalled) {
        c._enableCalled = false;
        ActivationChanged();
        SafeCallback(c, "OnDisable", &Component::OnDisable);
    }
}

void World::BringUp(std::vector<Handle<Component>> components) {
    {
        // Everything is injected before anything is created; components added while injecting wait for
        // the end of the batch.
        Batch batch(*this);
        for (auto& h : components)
            if (Component* c = h.Get()) Inject(*c);
    }
    for (auto& h : components)
        if (Component* c = h.Get()) Sync(*c);
}

void World::GoLive(Scene& scene) {
    scene._live = true;
    std::vector<Handle<Component>> all;
    scene.VisitObjects(true, [&](const Object& o) {
        for (auto& c : o.Components())
            all.push_back(HandleOf(*c));
        return true;
    });
    BringUp(std::move(all));
}

void World::BringUp(Object& root) {
    if (!root.GetScene().IsLive()) return;
    std::vector<Handle<Component>> all;
    root.VisitSubtree(true, [&](const Object& o) {
        for (auto& c : o.Components())
            all.push_back(HandleOf(*c));
        return true;
    });
    BringUp(std::move(all));
}

void World::ReplaceScene(std::unique_ptr<Scene> scene) {
    if (!scene) throw ArgumentNullException("scene");
    if (_inFrame || _replacing) {
        // Freeing the scene now could free the very component that asked for it, in the middle of its
        // own callback: the replacement waits for this frame's scene-load phase instead.
        auto holder = std::make_shared<std::unique_ptr<Scene>>(std::move(scene));
        _pendingLoadName = (*holder)->Name();
        _pendingLoad = [holder](World&) { return std::move(*holder); };
        _pendingReady = nullptr;
        return;
    }
    _replacing = true;
    std::unique_ptr<Scene> old = std::move(_active);
    _active = std::move(scene);
    // Old scene: every callback first, then free, so no destroy callback sees freed neighbours.
    // Nothing new is created in it once its teardown has begun.
    old->_live = false;
    SceneUnloading.Invoke(*old);
    for (size_t i = 0; i < old->RootCount(); ++i)
        RunDestroyCallbacks(old->Root(i));
    old.reset();
    CompactOrder();
    _replacing = false;
    GoLive(*_active);
    SceneLoaded.Invoke(*_active);
}

void World::RequestSceneLoad(std::string name, SceneBuilder builder, std::function<bool()> ready) {
    if (!builder) throw ArgumentNullException("builder");
    _pendingLoadName = std::move(name);
    _pendingLoad = std::move(builder);
    _pendingReady = std::move(ready);
}

void World::ProcessSceneLoad() {
    if (!_pendingLoad) return;
    if (_pendingReady) {
        bool ready = false;
        try {
            ready = _pendingReady();
        } catch (const std::exception& e) {
            Log::Error("Failed to prepare scene '" + _pendingLoadName + "': " + e.what());
            ready = true;  // built anyway: whatever is missing shows as its own problem
        }
        if (!ready) return;
        _pendingReady = nullptr;
    }
    SceneBuilder builder = std::move(_pendingLoad);
    std::string name = std::move(_pendingLoadName);
    _pendingLoad = nullptr;
    _pendingLoadName.clear();
    std::unique_ptr<Scene> scene;
    try {
        scene = builder(*this);
    } catch (const std::exception& e) {
        Log::Error("Failed to load scene '" + name + "': " + e.what());
        return;
    }
    if (!scene) {
        Log::Error("Failed to load scene '" + name + "'");
        return;
    }
    bool inFrame = std::exchange(_inFrame, false);
    ReplaceScene(std::move(scene));
    _inFrame = inFrame;
}

void World::QueueDestroy(Object& object) {
    _destroyObjects.push_back(HandleOf(&object));
}

void World::QueueDestroy(Component& component) {
    _destroyComponents.push_back(HandleOf(component));
}

void World::Forget(Component& c) {
    if (!c._created) return;
    if (c._order < _ordered.size() && _ordered[c._order] == &c) {
        _ordered[c._order] = nullptr;
        _orderedCalls[c._order] = 0;
        _orderDirty = true;
    }
}

void World::RunDisable(Component& c) {
    if (!c._enableCalled) return;
    c._enableCalled = false;
    ActivationChanged();
    SafeCallback(c, "OnDisable", &Component::OnDisable);
}

void World::RunDestroyCallbacks(Component& c) {
    if (c._destroyCalled) return;
    RunDisable(c);
    c._destroyCalled = true;
    if (c._created) {
        SafeCallback(c, "OnDestroy", &Component::OnDestroy);
        Forget(c);
    }
}

void World::RunDestroyCallbacks(Object& root) {
    // Disable the whole subtree first, then destroy it, like a deactivation followed by teardown.
    // Callbacks may add components or children; indices keep the loops valid, and nothing added to a
    // dying subtree is created (Object::HostsCallbacks).
    std::vector<Handle<Object>> objects;
    root.VisitSubtree(true, [&](const Object& o) {
        if (!o._destroyDone) objects.push_back(HandleOf(const_cast<Object*>(&o)));
        return true;
    });
    for (auto& h : objects)
        h->_destroyDone = true;
    for (auto& h : objects)
        if (Object* o = h.Get())
            for (size_t i = 0; i < o->_components.size(); ++i)
                RunDisable(*o->_components[i]);
    for (auto& h : objects)
        if (Object* o = h.Get())
            for (size_t i = 0; i < o->_components.size(); ++i)
                RunDestroyCallbacks(*o->_components[i]);
}

void World::ProcessDestroys() {
    // Destroy callbacks may destroy more; keep going until nothing is queued.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        auto objects = std::move(_destroyObjects);
        auto components = std::move(_destroyComponents);
        _destroyObjects.clear();
        _destroyComponents.clear();
        for (auto& h : components)
            if (Component* c = h.Get()) RunDestroyCallbacks(*c);
        for (auto& h : objects)
            if (Object* o = h.Get()) RunDestroyCallbacks(*o);
        // Free after every callback of this round has run.
        for (auto& h : components) {
            Component* c = h.Get();
            if (!c) continue;
            auto& list = c->Owner()._components;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) {
                std::unique_ptr<Component> doomed = std::move(*it);
                list.erase(it);
                doomed->MarkDead();
            }
        }
        for (auto& h : objects) {
            Object* o = h.Get();
            if (!o) continue;
            std::unique_ptr<Object> doomed = o->DetachFromParent();
        }
    }
    CompactOrder();
}

void World::CompactOrder() {
    if (!_orderDirty) return;
    _orderDirty = false;
    size_t kept = 0;
    for (size_t i = 0; i < _ordered.size(); ++i) {
        if (!_ordered[i]) continue;
        _ordered[kept] = _ordered[i];
        _orderedCalls[kept] = _orderedCalls[i];
        _ordered[kept]->_order = kept;
        ++kept;
    }
    _ordered.resize(kept);
    _orderedCalls.resize(kept);
}

bool World::OwnerDestroyPending(const Component& c) const {
    // An enabled component's object (or a parent) can only be on its way out while it waits in the
    // destroy queue: torn-down objects have their components disabled and forgotten. With an empty
    // queue the walk up the parents is skipped.
    return !_destroyObjects.empty() && c._owner->DestroyPending();
}

void World::RunFirstFrames() {
    // Components waiting on an inactive object stay waiting until something is enabled; a frame
    // where nothing was does not look at them again.
    if (_pendingFirstFrame.empty() || !_firstFrameDue) return;
    _firstFrameDue = false;
    // Components created by these callbacks wait for the next frame. Both lists keep their storage,
    // so components waiting on an inactive object cost no allocation frame after frame.
    std::vector<Handle<Component>> pending = std::move(_pendingFirstFrame);
    _pendingFirstFrame = std::move(_firstFrameSpare);
    _pendingFirstFrame.clear();
    size_t waiting = 0;
    for (size_t i = 0; i < pending.size(); ++i) {
        Component* c = pending[i].Get();
        if (!c || c->_started || c->_destroyCalled || c->_destroyRequested || OwnerDestroyPending(*c))
            continue;
        if (!c->_enableCalled) {
            if (waiting != i) pending[waiting] = std::move(pending[i]);
            ++waiting;  // runs when it is first enabled
            continue;
        }
        c->_started = true;
        SafeCallback(*c, "OnFirstFrame", &Component::OnFirstFrame);
    }
    for (size_t i = 0; i < waiting; ++i)
        _pendingFirstFrame.push_back(std::move(pending[i]));
    pending.clear();
    _firstFrameSpare = std::move(pending);
}

void World::RunUpdates(bool late) {
    const size_t count = _ordered.size();
    const uint8_t pass = late ? kLateUpdates : kUpdates;
    for (size_t i = 0; i < count; ++i) {
        if (!(_orderedCalls[i] & pass)) continue;
        Component* c = _ordered[i];
        if (!c) continue;
        if (!c->_started || !c->_enableCalled || c->_destroyRequested || OwnerDestroyPending(*c)) continue;
        if (late)
            SafeCallback(*c, "OnLateUpdate", &Component::OnLateUpdate);
        else
            SafeCallback(*c, "OnUpdate", &Component::OnUpdate);
    }
}

World::HookId World::AddHook(FramePhase phase, std::function<void()> hook) {
    if (!hook) throw ArgumentNullException("hook");
    _hooks.push_back({++_nextHook, phase, std::make_shared<std::function<void()>>(std::move(hook))});
    return _nextHook;
}

void World::RemoveHook(HookId id) {
    std::erase_if(_hooks, [&](const Hook& h) { return h.id == id; });
}

void World::RunHooks(FramePhase phase) {
    // Hooks may add or remove hooks. One added now waits for the next frame; one removed now does not
    // run again, even later in this pass (its system may be gone).
    // The list of due hooks keeps its storage from pass to pass (a nested pass starts its own).
    std::vector<HookId> due = std::move(_dueHooks);
    due.clear();
    for (auto& h : _hooks)
        if (h.phase == phase) due.push_back(h.id);
    struct GiveBack {
        std::vector<HookId>& due;
        std::vector<HookId>& keep;
        ~GiveBack() { keep = std::move(due); }
    } giveBack{due, _dueHooks};
    for (HookId id : due) {
        auto it = std::find_if(_hooks.begin(), _hooks.end(), [&](const Hook& h) { return h.id == id; });
        if (it == _hooks.end()) continue;
        std::shared_ptr<std::function<void()>> fn = it->fn;  // stays alive if the hook removes itself
        try {
            (*fn)();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a frame system: ") + e.what());
        } catch (...) {
            Log::Error("Unknown exception in a frame system");
        }
    }
}

void World::SendFocus(bool hasFocus) {
    const size_t count = _ordered.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _ordered[i];
        if (!c || !c->_enableCalled) continue;
        SafeCall(*c, "OnFocus", [&] { c->OnFocus(hasFocus); });
    }
}

void World::Frame(float unscaledDelta) {
    if (_inFrame) throw InvalidOperationException("World::Frame called from inside a frame");
    _inFrame = true;
    struct EndOfFrame {
        bool& inFrame;
        ~EndOfFrame() { inFrame = false; }
    } endOfFrame{_inFrame};
    _time.BeginFrame(unscaledDelta);
    RunHooks(FramePhase::PlatformEvents);
    RunHooks(FramePhase::UiPointer);
    RunHooks(FramePhase::ColliderPointer);
    RunFirstFrames();
    RunUpdates(false);
    RunHooks(FramePhase::Update);
    RunHooks(FramePhase::Tasks);
    RunHooks(FramePhase::Tweens);
    RunUpdates(true);
    RunHooks(FramePhase::LateUpdate);
    ProcessDestroys();
    ProcessSceneLoad();
    RunHooks(FramePhase::Render);
}

void World::RunFrames(int count, float step) {
    for (int i = 0; i < count; ++i)
        Frame(step);
}

bool World::RunUntil(const std::function<bool()>& condition, int maxFrames, float step) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Frame(step);
    }
    return condition();
}

}  // namespace engine
