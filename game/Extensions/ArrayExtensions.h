#pragma once
// Random picks from a list.
#include <iterator>
#include <ranges>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"

namespace game::Extensions {

class ArrayExtensions {
public:
    ArrayExtensions() = delete;

    // The element at a uniformly drawn index. An empty list raises IndexOutOfRangeException (callers
    // pass non-empty lists).
    template <std::ranges::random_access_range List>
    requires std::ranges::sized_range<List>
    static std::ranges::range_value_t<List> GetRandom(const List& list) {
        const int count = static_cast<int>(std::ranges::size(list));
        const int index = engine::Random::Global().Range(0, count);
        if (index >= count) throw engine::IndexOutOfRangeException();
        return *(std::ranges::begin(list) + index);
    }

    // Any other sequence is copied into a list first.
    template <std::ranges::input_range Sequence>
    requires(!std::ranges::random_access_range<Sequence> ||
             !std::ranges::sized_range<
                 Sequence>) static std::ranges::range_value_t<Sequence> GetRandom(const Sequence& sequence) {
        std::vector<std::ranges::range_value_t<Sequence>> copy(std::ranges::begin(sequence),
                                                               std::ranges::end(sequence));
        return GetRandom(copy);
    }
};

}  // namespace game::Extensions
