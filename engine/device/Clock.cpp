/*
 * Builds UTC moments from calendar parts and reads the system clock, taking the local offset from
 * the C library.
 */
#include "engine/device/Clock.h"

#include <ctime>

namespace engine {

UtcTime MakeUtc(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    using namespace std::chrono;
    // The parameters hide the chrono names year, month and day, hence the full qualification.
    sys_days date{std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)};
    return time_point_cast<Ticks>(date) + hours(hour) + minutes(minute) + seconds(second);
}

UtcTime SystemClock::UtcNow() const {
    return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
}

LocalTime SystemClock::LocalNow() const {
    UtcTime now = UtcNow();
    std::time_t t =
        std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(now));
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff counts seconds east of UTC at this very moment, daylight saving included: 10800
    // becomes 180 minutes.
    return {now, std::chrono::minutes(local.tm_gmtoff / 60)};
}

}  // namespace engine
