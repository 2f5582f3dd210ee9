#pragma once
// Where the desktop stand-ins of the analytics SDKs put what they were sent: every call is logged and
// appended to one file as one JSON line ({"sdk": ..., "call": ..., "utc": ..., then the call's data}).
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::sdk {

class EventJournal {
public:
    explicit EventJournal(std::filesystem::path file);

    void Write(std::string_view sdk, std::string_view call,
               const nlohmann::json& data = nlohmann::json::object());
    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    bool _reportedFailure = false;
};

}  // namespace engine::sdk
