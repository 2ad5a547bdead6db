#pragma once

#include "sdk/core/remote_config/remote_key.hpp"
#include "sdk/core/save/save_class.hpp"

namespace od::sdk {

struct NotificationManagerSave {
    static inline bool IsEnabled = true;

    static void SetInitialValues();
    OD_SAVE_CLASS("Qorvane.MarketingSDK.Core.Notification.NotificationManagerSave", Synced, IsEnabled);
};

/// The quiet window. The manager takes the defaults from the settings when it is created.
struct NotificationRemoteConfigs {
    OD_REMOTE_KEY(std::string, NotificationEndTime, "0100");
    OD_REMOTE_KEY(std::string, NotificationStartTime, "0800");
    OD_REMOTE_KEY(float, NotificationAddTime, 2);
    OD_REMOTE_KEY(int, MaxDelayedNotificationCount, 3);
};

}  // namespace od::sdk
