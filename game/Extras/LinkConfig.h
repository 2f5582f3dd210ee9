#pragma once
// A link kept in configuration rather than in each button that opens it (the community's page).
#include <string>
#include <tuple>

#include "engine/core/Fields.h"

namespace game::Extras {

class LinkConfig {
public:
    std::string Url;

    static constexpr auto Fields() { return std::tuple{engine::Field("Url", &LinkConfig::Url)}; }
};

}  // namespace game::Extras
