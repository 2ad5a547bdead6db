/*
 * Fronts the game's notifications with two platform objects, one for local notifications and one
 * for push messages. Sending, cancelling, dismissing, the permission status and the record of the
 * last opened notification go straight to the local one, and the registration token is read from
 * the remote one. Focus and pause changes are passed to the local platform alone, since the remote
 * base has no hooks for them. The events here are objects of their own, separate from the equally
 * named ones on the platforms.
 */
#pragma once

#include <memory>

#include "sdk/core/manager_base.hpp"
#include "sdk/managers/notifications/notification_platforms.hpp"

namespace od::sdk {

/// Local notifications and push messages, over one platform each.
class NotificationManager final : public ManagerBase {
public:
    NotificationManager();

    // The local platform alone decides this, so it can be true while the remote one is still
    // starting.
    bool IsInitialized() const { return IsLocalInitialized(); }
    bool IsLocalInitialized() const { return _local->IsInitialized(); }
    bool IsRemoteInitialized() const { return _remote->IsInitialized(); }
    // Refers to the remote platform's own string: a token that arrives later changes what a kept
    // reference shows.
    const std::string& RegistrationToken() const { return _remote->RegistrationToken(); }

    /// The player's switch; it is saved.
    bool IsEnabled() const;
    // Each platform also holds a copy of the switch, given at construction and changed through
    // `OnIsEnabledChanged`, so the saved value and both copies have to move together.
    void SetIsEnabled(bool enabled);
    PermissionStatus GetPermissionStatus() const { return _local->GetPermissionStatus(); }
    /// `OnPermissionChanged` follows once the player has answered.
    void RequestPermission() { Start(PermissionRoutine()); }
    /// Applies the remote quiet window to the settings.
    void SetRemoteValues();

    void SubscribeNotificationChannels(std::span<const GameNotificationChannel> channels);
    void UnsubscribeNotificationChannels(std::span<const std::string> channelIds);

    /// Answers its id, or -1.
    int SendNotification(const NotificationRequest& request) { return _local->SendNotification(request); }
    /// In `seconds` from now, whatever time the request names.
    int SendNotification(NotificationRequest request, double seconds);
    void CancelNotification(int id) { _local->CancelNotification(id); }
    void CancelAllNotification() { _local->CancelAllNotifications(); }
    void DismissNotification(int id) { _local->DismissNotification(id); }
    void DismissAllNotifications() { _local->DismissAllNotifications(); }
    void OpenNotificationSettings() { _local->OpenNotificationSettings(); }

    // Comes before the getters below, which read what this stored.
    void RequestSaveLastNotification() { _local->RequestSaveLastNotification(); }
    std::optional<NotificationInfo> GetLastNotificationInfo() const { return _local->GetLastNotificationInfo(); }
    std::optional<std::string> GetOpenedNotificationData() const { return _local->GetOpenedNotificationData(); }
    // Tests for presence, so an empty data string still counts as opened.
    bool IsAppOpenedUsingNotification() const { return GetOpenedNotificationData().has_value(); }

    void Initialize(bool dataSharable, bool isFirstSession, DateTime firstSessionTime) override;
    void OnFocusChanged(bool focused) override { _local->OnFocusChanged(focused); }
    void OnPauseChanged(bool paused) override { _local->OnPauseChanged(paused); }
    void OnShutdown() override;

    // Nearly all fields of the info are optional, its id and delivery time included, so listeners
    // must check them before reading.
    Event<NotificationInfo> OnLocalNotificationDelivered;
    Event<NotificationInfo> OnLocalNotificationExpired;
    Event<PermissionStatus> OnPermissionChanged;
    /// The push registration token; a secret.
    Event<std::string> OnTokenReceived;
    Event<PushData> OnMessageReceived;

private:
    void OnDataSharableChanged(bool dataSharable) override;
    Routine PermissionRoutine();
    void AuthorizePushIfAllowed();

    // Sole owners. The inline calls above dereference them without a null check, so both must be
    // set from construction on.
    std::unique_ptr<LocalNotificationPlatformBase> _local;
    std::unique_ptr<RemoteNotificationPlatformBase> _remote;
};

}  // namespace od::sdk
