/*
 * Answers requests for notification permission and, when the game loses focus, has the providers
 * schedule what the player gets while away. A request runs through CanAskForPermission and, if it
 * passes, is answered with NotificationPermissionRequestAccepted; the native popup waits for a
 * signal of its own.
 */
#include "binding/notifications/notification_manager.hpp"

#include "app/common/app_log.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/saves/notification_permission_request_save_data.hpp"
#include "app/signals/app_signals.hpp"
#include "binding/notifications/notification_remote_configs.hpp"
#include "engine/core/log.hpp"
#include "sdk/core/identity/device_utils.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/time_manager.hpp"
#include "sdk/managers/notifications/notification_manager.hpp"

namespace od {

void NotificationManager::OnCreate() {
    Listen<NotificationPermissionRequest>([] {
        if (CanAskForPermission()) Send<NotificationPermissionRequestAccepted>();
    });
    Listen<NativeNotificationPermissionWanted>(&ShowNativePopup);
}

// The providers read their times and switches from the remote config, so listening for focus
// starts here and not in OnCreate.
void NotificationManager::OnRemoteConfigLoaded() {
    Listen(sdk::MarketingSDK::OnApplicationPreFocus, [this](bool hasFocus) { OnApplicationPreFocus(hasFocus); });
}

void NotificationManager::OnApplicationPreFocus(bool hasFocus) const {
    constexpr std::string_view kBanner =
        "****************** Arranging Notification On Game Paused ! ******************";
    if (hasFocus || !GlobalSaveData::isNotificationEnabled) return;
    AppLog::Debug(kBanner);
    for (const auto& provider : _providers) {
        // Each provider is caught by itself: a configured time of day that cannot be used throws
        // std::invalid_argument, which is logged, and the providers after it still generate.
        try {
            provider->Generate();
        } catch (const std::exception& error) {
            AppLog::Error(fmt::format("No {} notifications: {}", EnumName(provider->Type()), error.what()));
        }
    }
    AppLog::Debug(kBanner);
}

bool NotificationManager::CanAskForPermission() {
    // Once the asked flag is set, no waiting time brings the request back.
    if (IsNotificationAuthorized() || NotificationAsked()) return false;
    const DateTime lastAsked = NotificationPermissionRequestSaveData::lastNotificationAskTime;
    // With an interval of 24 hours, a last request at 10:00 yesterday allows the next from 10:00
    // today, that moment included.
    return sdk::TimeManager::GetSystemTime() >=
           lastAsked.AddHours(NotificationRemoteConfigs::NotificationPermissionRequestIntervalHours);
}

bool NotificationManager::IsNotificationAuthorized() {
    return sdk::MarketingSDK::NotificationManager()->GetPermissionStatus() == sdk::PermissionStatus::Authorized;
}

bool NotificationManager::NotificationAsked() {
    return NotificationPermissionRequestSaveData::notificationPermissionRequestAsked;
}

void NotificationManager::ShowNativePopup() {
    const std::string platform = sdk::DeviceUtils::GetDevicePlatform();
    if (platform == "android" || platform == "ios")
        return sdk::MarketingSDK::NotificationManager()->RequestPermission();
    Log::Warning("NotificationManager.ShowNativePopup() is not supported on this platform. - {}", platform);
}

}  // namespace od
