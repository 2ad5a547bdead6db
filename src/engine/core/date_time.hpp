#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace od {

/// A length of time in ticks of 100 ns. Any `std::chrono` duration of whole units converts to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// Saturates at 10,000 years either way, so that no remote value can overflow a date.
TimeSpan SpanOfSeconds(double seconds);
inline double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

/// A date and time of day in the years 1 to 9999, as ticks since 0001-01-01. It carries no zone: `Clock` converts
/// between local time and UTC. Arithmetic stops at the ends of the range.
class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime UnixEpoch();
    /// Reads `text` laid out exactly as `pattern`, in the letters of `Format`.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    std::int64_t Ticks() const { return _ticks; }
    std::int64_t UnixSeconds() const;
    /// The midnight that began this day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// Calendar days from `earlier`'s date to this date; negative when `earlier` is later.
    int DaysSince(DateTime earlier) const;

    /// Replaces yyyy, MM, dd, HH, mm, ss and fff in `pattern` and keeps the rest.
    std::string Format(std::string_view pattern) const;

    DateTime AddSeconds(double seconds) const { return *this + SpanOfSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::chrono::sys_days CalendarDay() const;

    std::int64_t _ticks = 0;
};

}  // namespace od
