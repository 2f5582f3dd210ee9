/*
 * Builds the event names and fields that depend on a level or a result, with numbers written
 * independently of the locale.
 */
#include "game/Analytics/AnalyticsEvents.h"

#include <charconv>

namespace game::Analytics {

std::string Events::LevelStarted(std::string_view levelName) {
    return "Level_" + std::string(levelName) + "_Start";
}

std::string Events::LevelEnded(std::string_view levelName) {
    return "Level_" + std::string(levelName) + "_End";
}

EventFields TimeTrackedFields(std::string_view levelName, float secondsPlayed) {
    return {{"level", std::string(levelName)}, {"time", FormatInvariant(secondsPlayed)}};
}

EventFields ShareResultFields(std::string_view result, std::string_view target) {
    return {{"result", std::string(result)}, {"target", std::string(target)}};
}

std::string FormatInvariant(float value) {
    // Ample room: with 7 significant digits the longest finite results, such as "-1.234567e-38",
    // take 13 characters.
    char buffer[32];
    // General format with at most 7 significant digits, a point as the separator on every machine.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    // std::to_chars writes no terminating null, so the string is built from the range up to end.
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace game::Analytics
