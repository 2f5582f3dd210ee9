/*
 * Adds one fixed prefix to the keys of a wrapped provider, whether they are asked for singly or
 * all together.
 */
#include "game/SaveLoad/Decoration/KeysProviderPrefixDecorator.h"

#include "engine/core/Errors.h"

namespace game::SaveLoad::Decoration {
namespace {

// An absent prefix throws, but an empty one is accepted and leaves the keys as they are.
std::string Required(std::optional<std::string> prefix) {
    if (!prefix) throw engine::ArgumentNullException("prefix");
    return std::move(*prefix);
}

}  // namespace

KeysProviderPrefixDecorator::KeysProviderPrefixDecorator(std::optional<std::string> prefix,
                                                         std::shared_ptr<IKeysProvider> baseProvider)
    : _prefix(Required(std::move(prefix))), _baseProvider(std::move(baseProvider)) {
    if (!_baseProvider) throw engine::ArgumentNullException("baseProvider");
}

std::string KeysProviderPrefixDecorator::ProvideFor(const std::type_info& type) const {
    return DecorateKey(_baseProvider->ProvideFor(type));
}

std::vector<std::string> KeysProviderPrefixDecorator::ProvideAll() const {
    std::vector<std::string> keys = _baseProvider->ProvideAll();
    // Uses the same DecorateKey as ProvideFor, so both give a type the same key: with prefix "a_",
    // "Progress" becomes "a_Progress".
    for (auto& key : keys)
        key = DecorateKey(key);
    return keys;
}

std::string KeysProviderPrefixDecorator::DecorateKey(const std::string& key) const {
    return _prefix + key;
}

}  // namespace game::SaveLoad::Decoration
