#include "game/Analytics/AbTesting/RemoteConfigDto.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"

namespace game::Analytics::AbTesting {

namespace {

// As deep as a save file may nest, and far deeper than the configuration's few text values need. Deeper
// text is refused before anything recursive (writing a value back as text, freeing it) can reach it.
constexpr int kMaxConfigDepth = 64;

struct NestedTooDeep : std::exception {};

bool WithinDepth(int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                       event == nlohmann::json::parse_event_t::array_start;
    // `depth` counts the containers around the one opening here.
    if (opens && depth >= kMaxConfigDepth) throw NestedTooDeep();
    return true;
}

}  // namespace

std::optional<RemoteConfigDto> ReadRemoteConfigDto(std::string_view json) {
    // The configuration comes from outside the game: a bad one must not stop the start-up.
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json, WithinDepth, false);
    } catch (const NestedTooDeep&) {
        engine::Log::Error("Remote configuration nests deeper than " + std::to_string(kMaxConfigDepth) +
                           " levels, keeping the defaults");
        return std::nullopt;
    }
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
