/*
 * Turns event payloads into JSON objects; a repeated name keeps its last value, and an empty
 * payload gives {} rather than null.
 */
#include "engine/sdk/EventData.h"

namespace engine::sdk {

nlohmann::json ToJson(const EventFields& fields) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [name, value] : fields)
        j[name] = value;
    return j;
}

nlohmann::json ToJson(const EventParameters& parameters) {
    nlohmann::json j = nlohmann::json::object();
    // Numbers stay JSON numbers.
    for (const auto& p : parameters)
        std::visit([&](const auto& v) { j[p.name] = v; }, p.value);
    return j;
}

}  // namespace engine::sdk
