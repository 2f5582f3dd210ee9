#include "game/Analytics/AbTesting/RemoteConfigDto.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace game::Analytics::AbTesting {

std::optional<RemoteConfigDto> ReadRemoteConfigDto(std::string_view json) {
    // The configuration comes from outside the game: a bad one must not stop the start-up.
    nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error("Remote configuration is not a JSON object, keeping the defaults: " +
                           std::string(json));
        return std::nullopt;
    }
    RemoteConfigDto dto;
    engine::ForEachField(dto, [&](std::string_view name, std::string& value) {
        auto it = root.find(name);
        if (it == root.end() || it->is_null()) return;
        value = it->is_string() ? it->get<std::string>() : it->dump();
    });
    return dto;
}

}  // namespace game::Analytics::AbTesting
