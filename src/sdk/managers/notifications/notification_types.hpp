#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/json_fields.hpp"

namespace od::sdk {

OD_ENUM(PermissionStatus, NotDetermined = 0, Denied = 1, Authorized = 2, Provisional = 3, Ephemeral = 4,
        RequestPending = 5);
enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

struct GameNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    /// Comes through "do not disturb".
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<int> VibrationPattern;
};

/// A notification to be sent. An empty channel or icon means the default one.
struct NotificationRequest {
    std::string title;
    std::string body;
    /// Local time.
    DateTime deliveryTime;
    std::optional<std::string> data;
    /// The higher one wins a place after the quiet window; a negative one is dropped rather than deferred.
    int priority = 0;
    std::optional<int> badgeNumber;
    /// Schedules it again after the game's return has cleared it.
    bool reschedule = false;
    std::string channelId;
    std::string smallIcon;
    std::string largeIcon;
};

/// For log lines.
inline std::string DeliveryTimeText(DateTime time) {
    return time.Format("yyyy-MM-dd HH:mm:ss");
}

/// What is reported, and stored, of a notification. The fields are its JSON keys.
struct NotificationInfo {
    bool Reschedule = false;
    std::optional<int> Id;
    std::optional<std::string> Title;
    std::optional<std::string> Body;
    std::optional<std::string> Subtitle;
    std::optional<std::string> Data;
    /// The channel's id.
    std::optional<std::string> Group;
    std::optional<int> BadgeNumber;
    bool ShouldAutoCancel = false;
    std::optional<DateTime> DeliveryTime;
    bool Scheduled = false;
    std::optional<std::string> SmallIcon;
    std::optional<std::string> LargeIcon;
    OD_JSON_FIELDS(Reschedule, Id, Title, Body, Subtitle, Data, Group, BadgeNumber, ShouldAutoCancel, DeliveryTime,
                   Scheduled, SmallIcon, LargeIcon);
};

}  // namespace od::sdk
