#pragma once

#include "sdk/managers/notifications/notification_types.hpp"
#include "services/notifications/notification_center.hpp"

namespace od::sdk {

/// The system's record of a notification, with what the quiet window needs to know.
struct AndroidGameNotification : services::SystemNotification {
    int priority = 0;
    /// The quiet window has moved it.
    bool delayed = false;
    /// It has been handed to the system.
    bool scheduled = false;
};

struct PendingNotification {
    AndroidGameNotification notification;
    bool reschedule = false;

    NotificationInfo ToInfo() const {
        return {.Reschedule = reschedule,
                .Id = notification.id,
                .Title = notification.title,
                .Body = notification.text,
                .Data = notification.intentData,
                .Group = notification.channel,
                .BadgeNumber = notification.number,
                .ShouldAutoCancel = notification.autoCancel,
                .DeliveryTime = notification.fireTime,
                .Scheduled = notification.scheduled,
                .SmallIcon = notification.smallIcon,
                .LargeIcon = notification.largeIcon};
    }
};

}  // namespace od::sdk
