#pragma once
// Helpers on lists (std::vector).
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/Extensions/ArrayExtensions.h"

namespace game::Extensions {

class ListExtensions {
public:
    ListExtensions() = delete;

    // The element at a random index 0..Count - 1 (the same draw as ArrayExtensions::GetRandom).
    template <class T>
    static T Random(const std::vector<T>& list) {
        return ArrayExtensions::GetRandom(list);
    }

    // False when the list already holds an equal value; otherwise appends it and returns true.
    template <class T>
    static bool AddIfNotContains(std::vector<T>& list, const T& value) {
        if (std::find(list.begin(), list.end(), value) != list.end()) return false;
        list.push_back(value);
        return true;
    }

    // In place: for n from Count - 1 down to 1 the element at n swaps with one drawn from 0..n - 1.
    // n itself is never drawn, so no element keeps its place: the result is always one cycle through
    // the whole list, each such cycle equally likely.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        auto& random = engine::Random::Global();
        for (int n = static_cast<int>(list.size()) - 1; n >= 1; --n) {
            int k = random.Range(0, n);
            std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }
};

}  // namespace game::Extensions
