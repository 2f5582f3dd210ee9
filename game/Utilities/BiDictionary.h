/*
 * Stores each pair in two ordered maps, one per direction. Add is the one method that writes, and
 * it fills both, so they mirror each other and either size is the count. Lookups share two
 * helpers: Find throws on a miss, TryFind reports it.
 */
#pragma once
// A one-to-one map readable both ways.
#include <map>

#include "engine/core/Errors.h"

namespace game::Utilities {

// Both types serve as std::map keys, so each needs an ordering by operator<.
template <class TFirst, class TSecond>
class BiDictionary {
public:
    // A pair whose first or second is already present is refused whole.
    void Add(const TFirst& first, const TSecond& second) {
        // Both sides are checked before either map changes. After Add(1, "a"), Add(2, "a") throws
        // and leaves no 2 behind; checking only the first would store 2 without a matching way
        // back.
        if (_firstToSecond.contains(first) || _secondToFirst.contains(second))
            throw engine::ArgumentException("Duplicate first or second");
        _firstToSecond.emplace(first, second);
        _secondToFirst.emplace(second, first);
    }

    const TSecond& GetByFirst(const TFirst& first) const { return Find(_firstToSecond, first); }
    const TFirst& GetBySecond(const TSecond& second) const { return Find(_secondToFirst, second); }

    bool TryGetByFirst(const TFirst& first, TSecond& second) const {
        return TryFind(_firstToSecond, first, second);
    }
    bool TryGetBySecond(const TSecond& second, TFirst& first) const {
        return TryFind(_secondToFirst, second, first);
    }

    size_t Count() const { return _firstToSecond.size(); }

private:
    template <class K, class V>
    static const V& Find(const std::map<K, V>& map, const K& key) {
        auto it = map.find(key);
        if (it == map.end())
            throw engine::KeyNotFoundException("The given key was not present in the dictionary.");
        return it->second;
    }
    template <class K, class V>
    static bool TryFind(const std::map<K, V>& map, const K& key, V& value) {
        auto it = map.find(key);
        // A miss overwrites the caller's value with a default one, so a fallback placed there
        // beforehand is lost.
        value = it == map.end() ? V{} : it->second;
        return it != map.end();
    }

    std::map<TFirst, TSecond> _firstToSecond;
    std::map<TSecond, TFirst> _secondToFirst;
};

}  // namespace game::Utilities
