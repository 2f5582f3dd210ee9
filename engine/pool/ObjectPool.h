#pragma once
// A pool of reusable items. Get hands out the most recently released item (last in, first out) or
// makes a new one; Release takes one back, up to a maximum of waiting items (beyond it the item is
// destroyed). Releasing an item that is already waiting in the pool is an error (checked unless
// turned off).
//
// Pool scene items by Handle (ObjectPool<Handle<CoinView>>): an item destroyed from outside while it
// waits is then skipped by Get (and forgotten) instead of being handed out dead.
//
//   ObjectPool<Handle<CoinView>> pool({
//       .create = [this] { return HandleOf(Instantiate(_template, Owner())); },
//       .onGet = [](auto& coin) { coin->Owner().SetActive(true); },
//       .onRelease = [](auto& coin) { coin->Owner().SetActive(false); },
//   });
#include <functional>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {

// What a pooled item sees of its pool.
template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    virtual T Get() = 0;
    virtual void Release(T item) = 0;
    virtual size_t CountInactive() const = 0;
};

template <class T>
struct PoolCallbacks {
    std::function<T()> create{};          // required
    std::function<void(T&)> onGet{};      // when handed out
    std::function<void(T&)> onRelease{};  // when taken back
    std::function<void(T&)> onDestroy{};  // when dropped: the pool is full, or Clear
    bool collectionCheck = true;          // error on releasing an item that already waits
    size_t defaultCapacity = 10;          // room reserved up front
    size_t maxSize = 10000;               // most items kept waiting
};

template <class T>
class ObjectPool : public IObjectPool<T> {
public:
    explicit ObjectPool(PoolCallbacks<T> callbacks) : _callbacks(std::move(callbacks)) {
        if (!_callbacks.create) throw ArgumentNullException("create");
        if (_callbacks.maxSize == 0)
            throw ArgumentOutOfRangeException("maxSize", "Max size must be greater than 0");
        _inactive.reserve(std::min(_callbacks.defaultCapacity, _callbacks.maxSize));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() override { Clear(); }

    T Get() override {
        T item = TakeWaiting();
        if (_callbacks.onGet) _callbacks.onGet(item);
        return item;
    }

    void Release(T item) override {
        if (_callbacks.collectionCheck)
            for (const T& waiting : _inactive)
                if (waiting == item)
                    throw InvalidOperationException(
                        "Trying to release an object that has already been released to the pool.");
        if (_callbacks.onRelease) _callbacks.onRelease(item);
        if (_inactive.size() < _callbacks.maxSize) {
            _inactive.push_back(std::move(item));
            return;
        }
        if (_callbacks.onDestroy) _callbacks.onDestroy(item);
        if (_countAll > 0) --_countAll;
    }

    // Makes count new items and puts them waiting (with the release callback, as if handed back),
    // so that the first Gets find them ready. Stops at the maximum size.
    void Prewarm(size_t count) {
        for (size_t i = 0; i < count && _inactive.size() < _callbacks.maxSize; ++i) {
            T item = _callbacks.create();
            ++_countAll;
            if (_callbacks.onRelease) _callbacks.onRelease(item);
            _inactive.push_back(std::move(item));
        }
    }

    // Destroys every waiting item.
    void Clear() {
        std::vector<T> waiting = std::move(_inactive);
        _inactive.clear();
        for (T& item : waiting) {
            if (_callbacks.onDestroy) _callbacks.onDestroy(item);
            if (_countAll > 0) --_countAll;
        }
    }

    // Items made by this pool and not dropped since. An item released here that the pool did not make
    // waits like the others but is not counted.
    size_t CountAll() const { return _countAll; }
    size_t CountInactive() const override { return _inactive.size(); }
    size_t CountActive() const { return _countAll > _inactive.size() ? _countAll - _inactive.size() : 0; }

private:
    static bool IsGone(const T& item) {
        if constexpr (requires { item.IsNull(); })
            return item.IsNull();
        else
            return false;
    }

    T TakeWaiting() {
        while (!_inactive.empty()) {
            T item = std::move(_inactive.back());
            _inactive.pop_back();
            if (!IsGone(item)) return item;
            if (_countAll > 0) --_countAll;  // destroyed from outside while it waited
        }
        ++_countAll;
        return _callbacks.create();
    }

    PoolCallbacks<T> _callbacks;
    std::vector<T> _inactive;  // the back is the most recently released
    size_t _countAll = 0;
};

}  // namespace engine
