/*
 * Runs local and remote notifications side by side: settings, channels and the on/off switch go to
 * both platforms, and their events are raised again by the manager. Permission is asked through
 * the local platform, and the remote one is told once it is granted. The switch lives in the
 * static save class, while the delivery hours and queue limit pass between the settings and the
 * remote configuration values.
 */
#include "sdk/managers/notifications/notification_manager.hpp"

#include "engine/storage/preferences.hpp"
#include "sdk/adapters/dummy/dummy_notification_platforms.hpp"
#include "sdk/core/modules/platforms.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/settings.hpp"
#include "sdk/managers/notifications/notification_manager_save.hpp"

namespace od::sdk {

// Starts from the stored preference, and from enabled when there is none.
void NotificationManagerSave::SetInitialValues() {
    IsEnabled = Use<Preferences>().GetBool("NotificationIsEnabledPrefsKey", true);
}

// The platforms are created with the saved switch, so the save has to be loaded before this runs.
NotificationManager::NotificationManager()
    : ManagerBase(ManagerInitializeTime::ConsentResult),
      _local(CreatePlatform<LocalNotificationPlatformBase, DummyLocalNotificationPlatform>(
          ModuleType::LocalNotification, IsEnabled())),
      _remote(CreatePlatform<RemoteNotificationPlatformBase, DummyRemoteNotificationPlatform>(
          ModuleType::RemoteNotification, IsEnabled())) {
    // Seeds the remote values from the settings, so that `SetRemoteValues` writes back the same
    // number for each one that nothing has changed since.
    const NotificationPeriodTime& period = Settings::Get().notificationPeriodTime;
    NotificationRemoteConfigs::NotificationEndTime = period.endHour;
    NotificationRemoteConfigs::NotificationStartTime = period.startHour;
    NotificationRemoteConfigs::NotificationAddTime = period.addMaxHours;
    NotificationRemoteConfigs::MaxDelayedNotificationCount = period.maxQueueCount;

    Forward(_local->OnLocalNotificationDelivered, OnLocalNotificationDelivered);
    Forward(_local->OnLocalNotificationExpired, OnLocalNotificationExpired);
    Forward(_remote->OnMessageReceived, OnMessageReceived);
    Forward(_remote->OnTokenReceived, OnTokenReceived);
    SDKLog::Info("Notification Manager created.", ".ctor");
}

void NotificationManager::Initialize(bool dataSharable, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) {
    SDKLog::Info("Initializing Notification Manager.");
    _local->Initialize(dataSharable);
    _remote->Initialize(dataSharable);
    if (Settings::Get().isAutoRequestNotificationPermission) RequestPermission();
    // Covers a permission granted earlier. `PermissionRoutine` does the same after a request, so
    // the remote platform can be told more than once.
    AuthorizePushIfAllowed();
}

// A platform that is not initialized yet is passed over; `Initialize` hands it the value of that
// time.
void NotificationManager::OnDataSharableChanged(bool dataSharable) {
    if (_remote->IsInitialized()) _remote->DataSharableChanged(dataSharable);
    if (_local->IsInitialized()) _local->DataSharableChanged(dataSharable);
}

void NotificationManager::OnShutdown() {
    _local->OnShutdown();
    _remote->OnShutdown();
}

bool NotificationManager::IsEnabled() const {
    return NotificationManagerSave::IsEnabled;
}

// The value is set before the platforms are told, so one that asks for `IsEnabled` in its handler
// gets the new state.
void NotificationManager::SetIsEnabled(bool enabled) {
    NotificationManagerSave::IsEnabled = enabled;
    SaveManager::SaveClass<NotificationManagerSave>();
    _local->OnIsEnabledChanged(enabled);
    _remote->OnIsEnabledChanged(enabled);
}

// The event is raised whether the player agreed or refused, and after the remote platform has been
// told of a grant.
Routine NotificationManager::PermissionRoutine() {
    co_await _local->RequestPermission();
    AuthorizePushIfAllowed();
    OnPermissionChanged.Raise(GetPermissionStatus());
}

void NotificationManager::AuthorizePushIfAllowed() {
    if (GetPermissionStatus() == PermissionStatus::Authorized) _remote->Authorized();
}

// Replaces the whole struct: a field left out here would fall back to its default instead of
// keeping its setting.
void NotificationManager::SetRemoteValues() {
    Settings::Get().notificationPeriodTime = {.startHour = NotificationRemoteConfigs::NotificationStartTime,
                                              .endHour = NotificationRemoteConfigs::NotificationEndTime,
                                              .addMaxHours = NotificationRemoteConfigs::NotificationAddTime,
                                              .maxQueueCount = NotificationRemoteConfigs::MaxDelayedNotificationCount};
}

void NotificationManager::SubscribeNotificationChannels(std::span<const GameNotificationChannel> channels) {
    _local->SubscribeNotificationChannels(channels);
    _remote->SubscribeNotificationChannels(channels);
}

void NotificationManager::UnsubscribeNotificationChannels(std::span<const std::string> channelIds) {
    _local->UnsubscribeNotificationChannels(channelIds);
    _remote->UnsubscribeNotificationChannels(channelIds);
}

// Overwrites any delivery time in the request, which is the caller's copy. By the engine's clock,
// 90 seconds at 12:00:00 gives 12:01:30.
int NotificationManager::SendNotification(NotificationRequest request, double seconds) {
    request.deliveryTime = Engine::Current().GetClock().Now().AddSeconds(seconds);
    return SendNotification(request);
}

}  // namespace od::sdk
