#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.hpp"
#include "engine/core/enum_names.hpp"

namespace od {

OD_ENUM(NotificationType, daily_retention = 0, wheel = 1, tournament_joinable = 2, daily_reward = 3,
        max_health_refilled = 4, piggy_bank = 5, progressive_event = 6);

/// The higher one wins a place after the quiet window.
enum class NotificationPriority {
    PiggyBank = 6,
    ProgressiveEvent = 7,
    DailyReward = 8,
    Reminder = 9,
    Health = 10,
    Wheel = 12,
    Tournament = 15,
};

/// Local times. Both throw `std::invalid_argument` for a text that is no "HH:mm"; a number that cannot be read is 0.
namespace NotificationUtils {
DateTime GetDateTimeFromTimeOfDay(std::string_view text);
/// Today, or tomorrow once that time has passed.
DateTime GetNextAvailableNotificationDate(std::string_view text);
}  // namespace NotificationUtils

/// Schedules the notifications of one subject when the game leaves the foreground.
class ANotificationProvider {
public:
    struct Description {
        NotificationType type;
        NotificationPriority priority;
        /// Of the "Notification/" terms.
        const char* messageKey;
        /// Comes back when the notification is tapped.
        const char* data;
    };

    explicit ANotificationProvider(const Description& description) : _description(description) {}
    virtual ~ANotificationProvider() = default;

    NotificationType Type() const { return _description.type; }
    virtual void Generate() = 0;

protected:
    void SendAt(DateTime time) const { SendAt(time, _description.messageKey, _description.data); }
    void SendAt(DateTime time, std::string_view messageKey, std::string data) const;
    /// One a day; a remote count is cut to a year's worth.
    void SendDaily(DateTime first, std::int64_t count) const;

private:
    Description _description;
};

/// In the order in which they generate.
std::vector<std::unique_ptr<ANotificationProvider>> CreateNotificationProviders();

}  // namespace od
