#pragma once

#include "app/saves/auto_save_data.hpp"
#include "engine/core/date_time.hpp"

namespace od {

/// Written by the game's permission popup when it opens.
struct NotificationPermissionRequestSaveData : AAutoSaveData<NotificationPermissionRequestSaveData> {
    static inline Auto<DateTime> lastNotificationAskTime = DateTime();
    static inline Auto<bool> notificationPermissionRequestAsked = false;

    OD_SAVE_CLASS("SDKBinding.Notification.NotificationPermissionRequestSaveData", Local, lastNotificationAskTime,
                  notificationPermissionRequestAsked);
};

/// The player said yes in that popup, so the system may ask its own question.
struct NativeNotificationPermissionWanted : Signal<> {};

}  // namespace od
