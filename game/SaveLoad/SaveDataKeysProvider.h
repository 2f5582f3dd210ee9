#pragma once
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/SaveLoad/Contracts/IKeysProvider.h"

namespace game::SaveLoad {

// Each save record's key is its class name.
class SaveDataKeysProvider : public Contracts::IKeysProvider {
public:
    SaveDataKeysProvider();

    std::string ProvideFor(const std::type_info& type) const override;
    std::vector<std::string> ProvideAll() const override;

private:
    // In table order, which ProvideAll keeps.
    const std::vector<std::pair<std::type_index, std::string>> _map;
};

}  // namespace game::SaveLoad
