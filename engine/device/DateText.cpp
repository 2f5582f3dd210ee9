/*
 * Writes and reads the date text of save records. Both writers go through Format, which prints a
 * wall time and appends whatever zone it is given. The parser works at fixed positions up to the
 * seconds, then walks the optional fraction and zone, and refuses any text left over.
 */
#include "engine/device/DateText.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

std::string Format(std::chrono::local_time<Ticks> wall, std::string_view zone) {
    using namespace std::chrono;
    // floor rounds towards the past, so the time of day stays between 0 and 24 hours even for
    // moments before 1970.
    auto day = floor<days>(wall);
    year_month_day date(day);
    hh_mm_ss<Ticks> time(wall - day);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()),
                  static_cast<long long>(time.subseconds().count()));
    return std::string(text) + std::string(zone);
}

// Reads exactly `count` digits at `at`; -1 when one is not a digit.
int Digits(std::string_view text, size_t at, size_t count) {
    // Text that is too short fails like a wrong character, so callers need no length check of
    // their own.
    if (at + count > text.size()) return -1;
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::string RoundTripText(UtcTime moment) {
    return Format(std::chrono::local_time<Ticks>(moment.time_since_epoch()), "Z");
}

std::string LocalMidnightText(const LocalTime& now) {
    using namespace std::chrono;
    auto midnight = floor<days>(now.Wall());
    const int offset = static_cast<int>(now.offset.count());
    char zone[24];
    // The sign is printed apart from the hours because -30 / 60 is 0 and would lose it: -30 gives
    // "-00:30", -210 gives "-03:30".
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", offset < 0 ? '-' : '+', std::abs(offset) / 60,
                  std::abs(offset) % 60);
    return Format(local_time<Ticks>(midnight), zone);
}

std::optional<ParsedDateText> ParseDateText(std::string_view text) {
    using namespace std::chrono;
    const int y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    const int h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    // Must come before the separator checks: seconds that were read prove the text has at least 19
    // characters, so the indexes below are in range.
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    if (h > 23 || mi > 59 || s > 59) return std::nullopt;
    year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    if (!date.ok()) return std::nullopt;
    size_t at = 19;
    int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        // The first digit is worth 1,000,000 ticks of 100 ns and each next one a tenth of that:
        // ".5" gives 5,000,000 ticks, half a second. Digits after the seventh are read but
        // dropped.
        int64_t scale = 1'000'000;
        size_t digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (digits < 7) fraction += (text[at] - '0') * scale;
            scale /= 10;
            ++digits;
            ++at;
        }
        if (digits == 0) return std::nullopt;
    }
    minutes offset{0};
    if (at < text.size()) {
        if (text[at] == 'Z' && at + 1 == text.size()) {
        } else if ((text[at] == '+' || text[at] == '-') && at + 6 == text.size() && text[at + 3] == ':') {
            const int oh = Digits(text, at + 1, 2), om = Digits(text, at + 4, 2);
            if (oh < 0 || om < 0 || oh > 14 || om > 59) return std::nullopt;
            // The sign covers hours and minutes together: "-03:30" is -210 minutes.
            offset = minutes(oh * 60 + om) * (text[at] == '-' ? -1 : 1);
        } else {
            return std::nullopt;
        }
    }
    UtcTime wall =
        time_point_cast<Ticks>(sys_days(date)) + hours(h) + minutes(mi) + seconds(s) + Ticks(fraction);
    // The date stays as written while the moment moves: 2024-05-01T00:00:00+03:00 keeps 1 May, but
    // its UTC moment is 30 April 21:00.
    return ParsedDateText{date, wall - offset};
}

}  // namespace engine
