#pragma once
#include <memory>
#include <optional>
#include <string>

#include "game/SaveLoad/Contracts/IKeysProvider.h"

namespace game::SaveLoad::Decoration {

// Puts a prefix in front of every key of another provider.
class KeysProviderPrefixDecorator : public Contracts::IKeysProvider {
public:
    // A missing prefix or provider throws engine::ArgumentNullException, the prefix checked first.
    KeysProviderPrefixDecorator(std::optional<std::string> prefix,
                                std::shared_ptr<IKeysProvider> baseProvider);

    std::string ProvideFor(const std::type_info& type) const override;
    std::vector<std::string> ProvideAll() const override;

private:
    std::string DecorateKey(const std::string& key) const;

    std::string _prefix;
    std::shared_ptr<IKeysProvider> _baseProvider;
};

}  // namespace game::SaveLoad::Decoration
