#pragma once
// Dates as save records keep them: the round-trip ISO 8601 text, seven digits of fractions of a second
// and the zone, "Z" for UTC or the local offset:
//
//   2024-05-02T09:15:30.1234567Z          a UTC moment
//   2024-05-01T00:00:00.0000000+03:00     a local day at midnight
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/Clock.h"

namespace engine {

std::string RoundTripText(UtcTime moment);
// The local date of `now` at midnight, with the offset in force.
std::string LocalMidnightText(const LocalTime& now);

struct ParsedDateText {
    std::chrono::year_month_day date;  // as written, whatever the zone
    UtcTime utc;                       // the moment, adjusted to UTC (no zone counts as UTC)
};
// Empty for text that is not of that form (or names an impossible date).
std::optional<ParsedDateText> ParseDateText(std::string_view text);

}  // namespace engine
