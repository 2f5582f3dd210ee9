#pragma once
// A set of scene objects or components told apart by who they are, not by where they sit in memory:
// a member that is destroyed drops out by itself, and a new one that is given its memory is not taken
// for it.
#include <algorithm>
#include <vector>

#include "engine/core/Handle.h"

namespace game::Utilities {

template <class T>
class LiveSet {
public:
    // False when the item is already in.
    bool Insert(T& item) {
        if (Contains(item)) return false;
        DropDead();
        _items.emplace_back(item, &item);
        return true;
    }

    // False when the item was not in.
    bool Erase(const T& item) {
        DropDead();
        return std::erase_if(_items, [&](const engine::Handle<T>& h) { return h.Get() == &item; }) > 0;
    }

    bool Contains(const T& item) const {
        return std::ranges::any_of(_items, [&](const engine::Handle<T>& h) { return h.Get() == &item; });
    }

    // The members still alive.
    std::vector<T*> Live() const {
        std::vector<T*> live;
        for (const auto& h : _items)
            if (T* item = h.Get()) live.push_back(item);
        return live;
    }
    // Counted in place: a frame that asks every update allocates nothing.
    size_t Count() const {
        return static_cast<size_t>(
            std::ranges::count_if(_items, [](const engine::Handle<T>& h) { return !h.IsNull(); }));
    }
    bool Empty() const { return Count() == 0; }

    // Forgets the members destroyed since; true when there were any.
    bool DropDead() {
        return std::erase_if(_items, [](const engine::Handle<T>& h) { return h.IsNull(); }) > 0;
    }

private:
    std::vector<engine::Handle<T>> _items;
};

}  // namespace game::Utilities
