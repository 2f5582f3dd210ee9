#pragma once
// Gives each record type the key its save file is named after.
#include <string>
#include <typeinfo>
#include <vector>

namespace game::SaveLoad::Contracts {

class IKeysProvider {
public:
    virtual ~IKeysProvider() = default;

    template <class TType>
    std::string Provide() const {
        return ProvideFor(typeid(TType));
    }
    // Throws engine::KeyNotFoundException for a type without a key.
    virtual std::string ProvideFor(const std::type_info& type) const = 0;
    virtual std::vector<std::string> ProvideAll() const = 0;
};

}  // namespace game::SaveLoad::Contracts
