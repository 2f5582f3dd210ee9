#pragma once
// Payloads shared by the analytics SDKs.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::sdk {

// Custom fields of a game-analytics event: texts, in the order given.
using EventFields = std::vector<std::pair<std::string, std::string>>;

// One named parameter of an app-analytics or social-SDK event.
struct EventParameter {
    std::string name;
    std::variant<std::string, double, int64_t> value;

    friend bool operator==(const EventParameter&, const EventParameter&) = default;
};
using EventParameters = std::vector<EventParameter>;

nlohmann::json ToJson(const EventFields& fields);
nlohmann::json ToJson(const EventParameters& parameters);

}  // namespace engine::sdk
