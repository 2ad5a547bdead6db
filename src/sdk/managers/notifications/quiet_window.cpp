/*
 * Works out where a time lies relative to the daily quiet window, using times of day and spans so
 * that a window across midnight needs no dates.
 */
#include "sdk/managers/notifications/quiet_window.hpp"

#include "engine/core/strings.hpp"
#include "engine/scene/engine.hpp"

namespace od::sdk {
namespace {

constexpr std::chrono::days kDay{1};

std::optional<TimeSpan> TimeOfDay(std::string_view text) {
    const auto time = DateTime::Parse(Trim(text), "HHmm");
    return time ? std::optional(time->TimeOfDay()) : std::nullopt;
}

TimeSpan WholeSecondsOfHours(float hours) {
    // Negative hours count as none, and fractions of a second are cut off: 1.5 hours give 5400
    // seconds.
    return SpanOfSeconds(std::trunc(std::max(0.0, hours * 3600.0)));
}

}  // namespace

std::optional<TimeSpan> IsInsideRestrictTime(const NotificationPeriodTime& period, DateTime time) {
    const auto begins = TimeOfDay(period.endHour), ends = TimeOfDay(period.startHour);
    if (!begins || !ends) return std::nullopt;
    // An end earlier in the day than the beginning belongs to the next day: 22:00 to 08:00 gives 8
    // + 24 - 22 = 10 hours. Equal hours give a length of zero, not a full day.
    const TimeSpan length = *begins > *ends ? *ends + kDay - *begins : *ends - *begins;
    // Before today's window begins, yesterday's may still be running.
    const TimeSpan sinceBegin = (time.TimeOfDay() - *begins + kDay) % kDay;
    // For 22:00 to 08:00, a time of 06:00 is 8 hours in, which leaves 2. At 08:00 exactly the
    // answer is a span of zero, which still means inside.
    return sinceBegin <= length ? std::optional(length - sinceBegin) : std::nullopt;
}

bool IsInsideAddMaxHours(const NotificationPeriodTime& period, DateTime now) {
    const auto ends = TimeOfDay(period.startHour);
    // With an end at 08:00 and 2 hours, this holds from 08:00 to 10:00, both included.
    return ends && now.TimeOfDay() >= *ends && now.TimeOfDay() - *ends <= WholeSecondsOfHours(period.addMaxHours);
}

TimeSpan GetAddRandomMinutes(const NotificationPeriodTime& period) {
    return WholeSecondsOfHours(Rng().Range(0.0f, period.addMaxHours));
}

}  // namespace od::sdk
