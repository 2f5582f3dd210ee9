#pragma once
// Countdown texts on a text label ("01:02:05", "02:06"). The label formats: each number is written as an
// integer padded with leading zeros to at least two digits.
#include <string_view>

namespace game::Extensions {

class TextLabelExtensions {
public:
    TextLabelExtensions() = delete;

    static constexpr std::string_view HoursTimerFormat = "{0:00}:{1:00}:{2:00}";
    static constexpr std::string_view MinutesTimerFormat = "{0:00}:{1:00}";

    struct HoursMinutesSeconds {
        int hours, minutes, seconds;
        friend bool operator==(const HoursMinutesSeconds&, const HoursMinutesSeconds&) = default;
    };
    struct MinutesSeconds {
        int minutes, seconds;  // minutes are not capped at 59
        friend bool operator==(const MinutesSeconds&, const MinutesSeconds&) = default;
    };

    // The seconds rounded up to whole seconds: 59.2 -> 60, 60 -> 60. A negative or NaN value counts as 0
    // (a countdown past its end reads zero).
    static int WholeSeconds(float totalSeconds);
    static HoursMinutesSeconds SplitHours(float totalSeconds);
    static MinutesSeconds SplitMinutes(float totalSeconds);

    template <class Label>
    static void SetHoursTimerText(Label& label, float totalSeconds) {
        HoursMinutesSeconds t = SplitHours(totalSeconds);
        label.SetText(HoursTimerFormat, t.hours, t.minutes, t.seconds);
    }

    template <class Label>
    static void SetMinutesTimerText(Label& label, float totalSeconds) {
        MinutesSeconds t = SplitMinutes(totalSeconds);
        label.SetText(MinutesTimerFormat, t.minutes, t.seconds);
    }
};

}  // namespace game::Extensions
