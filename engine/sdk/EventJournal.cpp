/*
 * Builds one JSON line per SDK call, logs it, then appends it to the journal file, which is
 * reopened for each write.
 */
#include "engine/sdk/EventJournal.h"

#include <chrono>
#include <fstream>

#include <fmt/chrono.h>

#include "engine/core/Log.h"

namespace engine::sdk {

EventJournal::EventJournal(std::filesystem::path file) : _file(std::move(file)) {}

void EventJournal::Write(std::string_view sdk, std::string_view call, const nlohmann::json& data) {
    nlohmann::json line = {{"sdk", sdk}, {"call", call}};
    // Rounded down to whole seconds, so %S prints 05 and not a fraction such as 05.7.
    line["utc"] = fmt::format("{:%Y-%m-%dT%H:%M:%SZ}",
                              std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
    // The call's data goes in last, so a field named like one of the journal's own keys replaces
    // it.
    if (data.is_object())
        for (auto it = data.begin(); it != data.end(); ++it)
            line[it.key()] = it.value();
    // Invalid UTF-8 is replaced instead of throwing.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Log::Info("Analytics", text);

    // Analytics must never stop the game: a folder that cannot be written is reported once.
    std::error_code ignored;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ignored);
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    if (out) out << text << '\n';
    if (!out && !_reportedFailure) {
        _reportedFailure = true;
        Log::Warning("Analytics", "Cannot append to " + _file.string() + "; analytics lines are only logged");
    }
}

}  // namespace engine::sdk
