#pragma once
// Multicast events. Handlers run in subscription order on a snapshot taken when the event is raised:
// a handler removed during a raise still runs in that raise, one added during a raise does not.
// Removing by key takes away the most recent equal subscription; removing an absent one does nothing.
// A handler that throws is logged and the others still run: one failing listener must not silence
// the rest.
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {

namespace detail {
// Logs an exception a handler threw (what is null for one that is not a std::exception).
void LogHandlerFailure(const char* what);
}  // namespace detail

// Identifies one subscription made with a plain callable.
struct SubscriptionId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(SubscriptionId, SubscriptionId) = default;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    SubscriptionId Add(Handler handler) {
        if (!handler) throw ArgumentNullException("handler");
        auto slot = std::make_shared<Slot>();
        slot->id = ++_nextId;
        slot->handler = std::move(handler);
        _slots.push_back(slot);
        return SubscriptionId{slot->id};
    }

    // Member-function subscriptions compare equal by (object, function), like delegates.
    template <class T>
    void Add(T* object, void (T::*method)(Args...)) {
        if (!object) throw ArgumentNullException("object");
        if (!method) throw ArgumentNullException("method");
        auto slot = std::make_shared<Slot>();
        slot->id = ++_nextId;
        slot->key = MakeKey(object, method);
        slot->handler = [object, method](Args... args) { (object->*method)(args...); };
        _slots.push_back(slot);
    }

    void Remove(SubscriptionId id) {
        for (auto it = _slots.rbegin(); it != _slots.rend(); ++it) {
            if ((*it)->id == id.value) {
                _slots.erase(std::next(it).base());
                return;
            }
        }
    }

    template <class T>
    void Remove(T* object, void (T::*method)(Args...)) {
        Key key = MakeKey(object, method);
        for (auto it = _slots.rbegin(); it != _slots.rend(); ++it) {
            if ((*it)->key && *(*it)->key == key) {
                _slots.erase(std::next(it).base());
                return;
            }
        }
    }

    void Clear() { _slots.clear(); }
    size_t Count() const { return _slots.size(); }
    bool Empty() const { return _slots.empty(); }

    // Lives as long as the event; a ScopedSubscription checks it so that it never touches an event
    // that was destroyed before it.
    std::weak_ptr<void> LifeToken() const {
        if (!_token) _token = std::make_shared<char>();
        return _token;
    }

    // Raise. Every handler runs; one that throws is logged, and the raiser does not see it.
    void Invoke(Args... args) const {
        if (_slots.empty()) return;
        auto snapshot = _slots;
        for (const auto& slot : snapshot) {
            try {
                slot->handler(args...);
            } catch (const std::exception& e) {
                detail::LogHandlerFailure(e.what());
            } catch (...) {
                detail::LogHandlerFailure(nullptr);
            }
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    // Raise for a caller that wants a handler's failure as its own, as with a plain call: the first
    // handler that throws ends the raise and its exception reaches the raiser.
    void InvokeStoppingAtError(Args... args) const {
        if (_slots.empty()) return;
        auto snapshot = _slots;
        for (const auto& slot : snapshot)
            slot->handler(args...);
    }

private:
    struct Key {
        const void* object = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Slot {
        uint64_t id = 0;
        std::optional<Key> key;
        Handler handler;
    };

    template <class T, class M>
    static Key MakeKey(T* object, M method) {
        static_assert(sizeof(M) <= sizeof(Key::method));
        Key key;
        key.object = object;
        std::memcpy(key.method.data(), &method, sizeof(M));
        return key;
    }

    std::vector<std::shared_ptr<Slot>> _slots;
    uint64_t _nextId = 0;
    mutable std::shared_ptr<void> _token;  // made on first LifeToken()
};

// Removes its subscription when it goes out of scope: a component keeps one per outside event so that
// a destroyed component can never be called back. If the event goes first (its owner was destroyed),
// the subscription notices and does nothing.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    template <class... Args>
    ScopedSubscription(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        SubscriptionId id = event.Add(std::move(handler));
        _remove = [&event, id, token = event.LifeToken()] {
            if (!token.expired()) event.Remove(id);
        };
    }
    ScopedSubscription(ScopedSubscription&& other) noexcept : _remove(std::move(other._remove)) {
        other._remove = nullptr;
    }
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _remove = std::move(other._remove);
            other._remove = nullptr;
        }
        return *this;
    }
    ~ScopedSubscription() { Reset(); }
    void Reset() {
        if (_remove) _remove();
        _remove = nullptr;
    }
    // Forget the subscription without touching the event (it stays subscribed).
    void Release() { _remove = nullptr; }

private:
    std::function<void()> _remove;
};

}  // namespace engine
