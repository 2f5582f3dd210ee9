#pragma once
// Helpers on maps (std::map, std::unordered_map).
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Errors.h"

namespace game::Extensions {

class DictionaryExtensions {
public:
    DictionaryExtensions() = delete;

    // Adds every pair of `from` in its order. A key already present raises ArgumentException; the pairs
    // added before it stay.
    template <class Map, class FromMap>
    static void Add(Map& dictionary, const FromMap& from) {
        for (const auto& [key, value] : from) {
            if (!dictionary.emplace(key, value).second)
                throw engine::ArgumentException("An item with the same key has already been added." +
                                                KeySuffix(key));
        }
    }

    // The stored value when the key is present; otherwise valueFactory() once, stored under the key.
    template <class Map, class Factory>
    static typename Map::mapped_type& GetOrAdd(Map& dictionary, const typename Map::key_type& key,
                                               Factory&& valueFactory) {
        auto it = dictionary.find(key);
        if (it != dictionary.end()) return it->second;
        return dictionary.emplace(key, valueFactory()).first->second;
    }

private:
    template <class K>
    static std::string KeySuffix(const K& key) {
        if constexpr (std::is_convertible_v<const K&, std::string>)
            return " Key: " + std::string(key);
        else if constexpr (std::is_arithmetic_v<K>)
            return " Key: " + std::to_string(key);
        else
            return "";
    }
};

}  // namespace game::Extensions
