#pragma once

#include <optional>

#include "engine/core/date_time.hpp"
#include "sdk/core/settings.hpp"

namespace od::sdk {

// The quiet window runs from `endHour`, when notifications end, to `startHour`, both included and written "HHmm".
// An hour that cannot be read means that there is no window. All times are local.

/// How long it is from `time` to the window's end; nothing when `time` lies outside it.
std::optional<TimeSpan> IsInsideRestrictTime(const NotificationPeriodTime& period, DateTime time);
/// Whether `now` lies in the hours after today's window over which deferred notifications are spread.
bool IsInsideAddMaxHours(const NotificationPeriodTime& period, DateTime now);
/// Whole seconds, from none to `addMaxHours`.
TimeSpan GetAddRandomMinutes(const NotificationPeriodTime& period);

}  // namespace od::sdk
