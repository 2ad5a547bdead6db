/*
 * Does calendar arithmetic on a single count of ticks, leaving leap years and month lengths to
 * `std::chrono`. Fields are turned into ticks by way of the Unix epoch, which chrono counts its
 * days from, and read back the same way. Sums, differences with a span and constructed dates end
 * in `FromTicks`, which keeps the count in range. `Parse` and `Format` share the field table, so
 * they understand the same patterns.
 */
#include "engine/core/date_time.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace od {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerSecond = TimeSpan::period::den;
// The days from 0001-01-01 to 1970-01-01.
constexpr TimeSpan kUnixEpoch = chrono::days(719'162);
// `Parse` and `Format` index their values by position here, so the three orders must match. Case
// tells months (MM) from minutes (mm).
constexpr std::array<std::string_view, 7> kFields{"yyyy", "MM", "dd", "HH", "mm", "ss", "fff"};

/// The index in `kFields` of the field that `pattern` begins with.
std::optional<std::size_t> LeadingField(std::string_view pattern) {
    for (std::size_t field = 0; field < kFields.size(); ++field) {
        if (pattern.starts_with(kFields[field])) return field;
    }
    return std::nullopt;
}

chrono::year_month_day CalendarDate(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

}  // namespace

TimeSpan SpanOfSeconds(double seconds) {
    constexpr double kLimit = static_cast<double>(DateTime::kMaxTicks) / kTicksPerSecond;
    if (std::isnan(seconds)) return {};
    double whole = 0;
    const double fraction = std::modf(std::clamp(seconds, -kLimit, kLimit), &whole);
    // Whole seconds and fraction are scaled apart, because a double cannot hold every tick of a
    // long span. For -1.5 both parts are negative: -10,000,000 - 5,000,000 ticks.
    return TimeSpan(std::llround(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond));
}

// The fields are not checked: 31 April spills over into 1 May. `Parse` refuses such dates before
// it gets here.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(UnixEpoch() + chrono::sys_days(CalendarDate(year, month, day)).time_since_epoch() +
               (chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second))) {}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime result;
    result._ticks = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
    return result;
}

DateTime DateTime::UnixEpoch() {
    return FromTicks(kUnixEpoch.count());
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // Every field is as long as its letters, so one index can walk both texts.
    if (text.size() != pattern.size()) return std::nullopt;
    // Fields absent from the pattern keep these values: "HH:mm" alone gives a time on 0001-01-01.
    std::array<int, kFields.size()> values{1, 1, 1, 0, 0, 0, 0};
    for (std::size_t at = 0; at < pattern.size();) {
        const auto field = LeadingField(pattern.substr(at));
        if (!field) {
            if (text[at] != pattern[at]) return std::nullopt;
            ++at;
            continue;
        }
        const char* first = text.data() + at;
        at += kFields[*field].size();
        const char* last = text.data() + at;
        // `from_chars` would take a minus sign, and "-5" would then fill a two-letter field.
        if (*first == '-' || std::from_chars(first, last, values[*field]).ptr != last) return std::nullopt;
    }
    const auto [year, month, day, hour, minute, second, millisecond] = values;
    if (year < 1 || !CalendarDate(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second) + chrono::milliseconds(millisecond);
}

std::int64_t DateTime::UnixSeconds() const {
    // Rounds down, not towards zero: half a second before the epoch is -1, not 0.
    return chrono::floor<chrono::seconds>(*this - UnixEpoch()).count();
}

DateTime DateTime::Date() const {
    // Tick 0 is a midnight, so the remainder is the time since the last one.
    return FromTicks(_ticks - _ticks % TimeSpan(chrono::days(1)).count());
}

chrono::sys_days DateTime::CalendarDay() const {
    return chrono::sys_days(chrono::floor<chrono::days>(*this - UnixEpoch()));
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(CalendarDay()).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(CalendarDay()).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(CalendarDay()).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay() / chrono::hours(1));
}

int DateTime::Minute() const {
    return static_cast<int>(TimeOfDay() / chrono::minutes(1) % 60);
}

int DateTime::Second() const {
    return static_cast<int>(TimeOfDay() / chrono::seconds(1) % 60);
}

int DateTime::DaysSince(DateTime earlier) const {
    // Counts midnights passed, not full days: from 23:59 to 00:01 the next day is 1.
    return static_cast<int>((CalendarDay() - earlier.CalendarDay()).count());
}

std::string DateTime::Format(std::string_view pattern) const {
    const int millisecond = static_cast<int>(TimeOfDay() / chrono::milliseconds(1) % 1000);
    const std::array values{Year(), Month(), Day(), Hour(), Minute(), Second(), millisecond};
    std::string text;
    while (!pattern.empty()) {
        const auto field = LeadingField(pattern);
        const std::size_t length = field ? kFields[*field].size() : 1;
        // Pads with zeros to the length of the field, so month 3 becomes "03" under MM. Anything
        // else is copied one character at a time.
        text += field ? fmt::format("{:0{}}", values[*field], length) : std::string(1, pattern.front());
        pattern.remove_prefix(length);
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // With both sides within `kMaxTicks`, about 3.2e18, the sum stays below the 64-bit limit of
    // about 9.2e18 until `FromTicks` clamps it.
    return FromTicks(_ticks + std::clamp(span.count(), -kMaxTicks, kMaxTicks));
}

DateTime DateTime::operator-(TimeSpan span) const {
    return FromTicks(_ticks - std::clamp(span.count(), -kMaxTicks, kMaxTicks));
}

}  // namespace od
