#pragma once
// The device clock: now in UTC to 100 ns, and now in local time with the offset from UTC in force.
// Tests use FakeClock and move it by hand.
#include <chrono>
#include <cstdint>

namespace engine {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;  // 100 ns
using UtcTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

struct LocalTime {
    UtcTime utc;
    std::chrono::minutes offset{0};  // local = utc + offset
    std::chrono::local_time<Ticks> Wall() const {
        return std::chrono::local_time<Ticks>(utc.time_since_epoch() + offset);
    }
    std::chrono::year_month_day Date() const {
        return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(Wall()));
    }
};

// A UTC moment from calendar parts (for tests and configuration).
UtcTime MakeUtc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0);

class IClock {
public:
    virtual ~IClock() = default;
    virtual UtcTime UtcNow() const = 0;
    virtual LocalTime LocalNow() const = 0;
};

class SystemClock : public IClock {
public:
    UtcTime UtcNow() const override;
    LocalTime LocalNow() const override;
};

class FakeClock : public IClock {
public:
    explicit FakeClock(UtcTime now = MakeUtc(2024, 1, 1),
                       std::chrono::minutes offset = std::chrono::minutes(0))
        : _now(now), _offset(offset) {}
    UtcTime UtcNow() const override { return _now; }
    LocalTime LocalNow() const override { return {_now, _offset}; }
    void Set(UtcTime now) { _now = now; }
    void SetOffset(std::chrono::minutes offset) { _offset = offset; }
    template <class Rep, class Period>
    void Advance(std::chrono::duration<Rep, Period> by) {
        _now += std::chrono::duration_cast<Ticks>(by);
    }

private:
    UtcTime _now;
    std::chrono::minutes _offset;
};

}  // namespace engine
