#pragma once

#include <memory>
#include <vector>

#include "sdk/adapters/local_notifications/default_serializer.hpp"
#include "sdk/core/save/save_class.hpp"
#include "sdk/managers/notifications/notification_platforms.hpp"

namespace od::sdk {

struct VireoLocalNotificationPlatformSave {
    /// The `NotificationInfo` of what last opened the game as JSON, or "null".
    static inline std::string LastNotification;

    static void SetInitialValues();
    OD_SAVE_CLASS("Qorvane.MarketingSDK.Production.Notification.VireoLocalNotificationPlatformSave", Synced,
                  LastNotification);
};

/// Local notifications over the system's notification centre. By the settings' operating mode it queues them until
/// the game leaves the foreground, moves them out of the quiet window, and clears or restores them on its return.
class VireoLocalNotificationPlatform final : public LocalNotificationPlatformBase {
public:
    static constexpr const char* DefaultFilename = "notifications.bin";
    /// What is due sooner than this when the game leaves is not worth scheduling.
    static constexpr std::chrono::seconds MinimumNotificationTime{2};

    explicit VireoLocalNotificationPlatform(bool isEnabled);

    std::string PlatformID() const override { return "Vireo"; }
    void Initialize(bool dataSharable) override;
    void OnIsEnabledChanged(bool isEnabled) override;
    void OnFocusChanged(bool hasFocus) override;
    void OnShutdown() override;

    Routine RequestPermission() override;
    PermissionStatus GetPermissionStatus() const override;
    void SubscribeNotificationChannels(std::span<const GameNotificationChannel> channels) override;
    void UnsubscribeNotificationChannels(std::span<const std::string> channelIds) override;

    int SendNotification(const NotificationRequest& request) override;
    void CancelNotification(int id) override;
    void CancelAllNotifications() override;
    void DismissNotification(int id) override;
    void DismissAllNotifications() override;
    void OpenNotificationSettings() override { _center.OpenSettings(); }

    void RequestSaveLastNotification() override;
    std::optional<NotificationInfo> GetLastNotificationInfo() const override;
    std::optional<std::string> GetOpenedNotificationData() const override;

private:
    /// Shared, so that a walk over a copy of the list may see entries leave it.
    using Entry = std::shared_ptr<PendingNotification>;

    bool CheckInitialized(std::string_view tag = __builtin_FUNCTION()) const;
    const AndroidGameNotification& CheckAndScheduleNotification(AndroidGameNotification notification, bool reschedule);
    int NewId() const;
    void ScheduleNotification(AndroidGameNotification& notification);
    /// Moves it out of the quiet window if need be; false when it is to be left out instead.
    bool CheckRestrictTime(AndroidGameNotification& notification);
    bool MakeRoomAmongDelayed(const AndroidGameNotification& notification);

    void CheckAndSaveNotifications();
    void ScheduleQueued();
    bool NumberBadges();
    void OnForegrounding();
    void Restore(const AndroidGameNotification& saved);
    Routine UpdateCycle();
    void OnNotificationReceived(const services::SystemNotification& received);

    services::NotificationCenter& _center;
    DefaultSerializer _serializer;
    std::vector<Entry> _pending;
    Subscription _received;
    bool _inForeground = true;
};

}  // namespace od::sdk
