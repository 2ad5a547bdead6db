/*
 * Asks the player about notifications in the game's own words and passes a yes on to the system's
 * question. Either button closes the popup and reports the click, but only the allow button sends
 * the request for the native permission.
 */
#include "ui/screens/common/notification_permission_request_popup.hpp"

#include "app/saves/notification_permission_request_save_data.hpp"
#include "app/signals/ui_signals.hpp"
#include "sdk/core/time_manager.hpp"
#include "ui/framework/controls/custom_button.hpp"

namespace od {

void NotificationPermissionRequestPopup::OnCreate() {
    BuildView();
    Listen(_allowButton->OnClick, [this] {
        UI_Close();
        Send<NativeNotificationPermissionWanted>();
        Send<ClickAnalyticsSignal>(GetScreenId(), CustomButtonType::NotificationAllow);
    });
    Listen(_denyButton->OnClick, [this] {
        UI_Close();
        Send<ClickAnalyticsSignal>(GetScreenId(), CustomButtonType::NotificationDeny);
    });
}

void NotificationPermissionRequestPopup::On_UIOpen() {
    // Recorded at opening and not at the answer, so the question counts as asked even if neither
    // button is pressed.
    NotificationPermissionRequestSaveData::notificationPermissionRequestAsked = true;
    NotificationPermissionRequestSaveData::lastNotificationAskTime = sdk::TimeManager::GetSystemTime();
}

}  // namespace od
