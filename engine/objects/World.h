#pragma once
// The running game: time, the project container, the active and persistent scenes, and the frame loop.
//
// Frame order (one call to Frame):
//   PlatformEvents -> UiPointer -> ColliderPointer -> first-frame callbacks -> OnUpdate
//   -> Tasks -> Tweens -> OnLateUpdate -> deferred destruction -> pending scene load -> Render
// Systems (input, tasks, tweens, rendering) plug in with AddHook for their phase. Within a phase,
// components run in creation order.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/objects/Scene.h"

namespace engine {

enum class FramePhase {
    PlatformEvents,
    UiPointer,
    ColliderPointer,
    Update,
    Tasks,
    Tweens,
    LateUpdate,
    Render
};

using SceneBuilder = std::function<std::unique_ptr<Scene>(World&)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    Container& ProjectContainer() { return *_projectContainer; }
    Scene& ActiveScene() const { return *_active; }
    Scene& PersistentScene() const { return *_persistent; }

    // A new empty scene, not yet live. Fill it, then hand it to ReplaceScene.
    std::unique_ptr<Scene> NewScene(std::string name);
    // Replaces the active scene now: every callback of the old scene runs first, then it is freed;
    // then the new scene is injected (all components, inactive ones too) and its objects created.
    // Called during a frame (from a callback or a hook) it waits for that frame's scene-load phase.
    void ReplaceScene(std::unique_ptr<Scene> scene);
    // Deferred to this frame's scene-load phase. A builder that throws is logged and the current
    // scene stays. A later request in the same frame replaces an earlier one. With `ready`, the load
    // waits (the current scene running on) for the first scene-load phase in which it holds: what the
    // scene needs is being prepared elsewhere.
    void RequestSceneLoad(std::string name, SceneBuilder builder, std::function<bool()> ready = {});
    bool IsSceneLoadPending() const { return static_cast<bool>(_pendingLoad); }
    const std::string& PendingSceneName() const { return _pendingLoadName; }

    Event<Scene&> SceneUnloading;  // before the old scene's callbacks
    Event<Scene&> SceneLoaded;     // after the new scene's creation callbacks

    // One frame with this much real time passed.
    void Frame(float unscaledDelta);
    // Headless: count frames of a fixed step.
    void RunFrames(int count, float step = 1.0f / 60.0f);
    // Headless: frames of a fixed step until the condition holds or maxFrames ran. True if it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames, float step = 1.0f / 60.0f);

    using HookId = uint64_t;
    HookId AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(HookId id);

    // Components of the active and persistent scenes, hierarchy order.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        auto out = _active->FindAll<T>(includeInactive);
        for (T* t : _persistent->FindAll<T>(includeInactive))
            out.push_back(t);
        return out;
    }
    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        if (T* t = _active->FindFirst<T>(includeInactive)) return t;
        return _persistent->FindFirst<T>(includeInactive);
    }

    void SendFocus(bool hasFocus);

    // While a batch is open, new components are only collected; when the last batch closes they are
    // all injected, then created in the order they were added (templates and scene loads use this).
    class Batch {
    public:
        explicit Batch(World& world) : _world(world) { ++_world._batchDepth; }
        ~Batch() { _world.EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        World& _world;
    };

    // Runs a callback of a component; an exception is logged with the component and object and the
    // frame goes on.
    template <class F>
    void SafeCall(Component& component, const char* callback, F&& call) {
        // A template, not a std::function: the calls made for every drawable each frame allocate nothing.
        try {
            call();
        } catch (const std::exception& e) {
            LogCallbackFailure(component, callback, e.what());
        } catch (...) {
            LogCallbackFailure(component, callback, nullptr);
        }
    }
    void SafeCallback(Component& component, const char* callback, void (Component::*method)());

    // Internal, used by Object and Component.
    void OnComponentAttached(Component& component);
    // Injects and syncs a subtree that arrived in a live scene (reparented or made persistent).
    void BringUp(Object& root);
    // A component is being freed: it leaves the update order.
    void Forget(Component& component);
    void Sync(Component& component);
    void QueueDestroy(Object& object);
    void QueueDestroy(Component& component);
    bool InBatch() const { return _batchDepth > 0; }

private:
    static void LogCallbackFailure(Component& component, const char* callback, const char* what);
    void EndBatch();
    void Inject(Component& component);
    void RunHooks(FramePhase phase);
    void RunFirstFrames();
    bool OwnerDestroyPending(const Component& c) const;
    void RunUpdates(bool late);
    void ProcessDestroys();
    void ProcessSceneLoad();
    void RunDestroyCallbacks(Object& root);
    void RunDestroyCallbacks(Component& component);
    void RunDisable(Component& component);
    void CompactOrder();
    void GoLive(Scene& scene);
    void BringUp(std::vector<Handle<Component>> components);

    Time _time;
    std::unique_ptr<Container> _projectContainer;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;

    std::vector<Component*> _ordered;  // created components in creation order; null where destroyed
    // Beside each of _ordered, which update passes call it (kUpdates, kLateUpdates; 0 where
    // destroyed): a pass reads these bytes instead of visiting every component.
    std::vector<uint8_t> _orderedCalls;
    static constexpr uint8_t kUpdates = 1, kLateUpdates = 2;
    std::vector<Handle<Component>> _pendingFirstFrame;
    // A component was created or enabled since RunFirstFrames last looked: only then can one of the
    // waiting components be due.
    bool _firstFrameDue = false;
    std::vector<Handle<Component>>
        _firstFrameSpare;  // the other list of RunFirstFrames, kept for its storage
    std::vector<Handle<Component>> _batchPending;
    int _batchDepth = 0;
    std::vector<Handle<Object>> _destroyObjects;
    std::vector<Handle<Component>> _destroyComponents;
    bool _orderDirty = false;
    bool _inFrame = false;
    bool _replacing = false;  // an old scene's teardown is running

    SceneBuilder _pendingLoad;
    std::function<bool()> _pendingReady;
    std::string _pendingLoadName;

    struct Hook {
        HookId id;
        FramePhase phase;
        std::shared_ptr<std::function<void()>> fn;
    };
    std::vector<Hook> _hooks;
    std::vector<HookId> _dueHooks;
    HookId _nextHook = 0;
};

}  // namespace engine
