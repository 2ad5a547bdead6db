/*
 * Lets the notification code run where no notification can be delivered. The local platform writes
 * its requests to the SDK log and claims to have permission, so callers go through their normal
 * scheduling path; the remote one ignores its channels. Both report ready inside Initialize.
 */
#pragma once

#include <fmt/core.h>

#include "sdk/core/sdk_log.hpp"
#include "sdk/managers/notifications/notification_platforms.hpp"

namespace od::sdk {

/// Schedules nothing, and logs what it is asked.
class DummyLocalNotificationPlatform final : public LocalNotificationPlatformBase {
public:
    using LocalNotificationPlatformBase::LocalNotificationPlatformBase;

    std::string PlatformID() const override { return "Dummy"; }
    void Initialize(bool /*dataSharable*/) override { InitializeFinished(); }
    // Waits one frame and asks nobody. The co_await also makes this body a coroutine, which a
    // Routine without any other step needs.
    Routine RequestPermission() override { co_await NextFrame(); }
    // Fixed, and independent of whether RequestPermission has run.
    PermissionStatus GetPermissionStatus() const override { return PermissionStatus::Authorized; }

    void SubscribeNotificationChannels(std::span<const GameNotificationChannel> channels) override {
        // Logs one line for each channel, so an empty span leaves no trace in the log.
        for (const auto& channel : channels) {
            SDKLog::Info(fmt::format(R"(Dummy - Subscribed notification channel with "{}" id.)", channel.Id));
        }
    }
    void UnsubscribeNotificationChannels(std::span<const std::string> channelIds) override {
        for (const auto& id : channelIds) {
            SDKLog::Info(fmt::format(R"(Dummy - Unsubscribed notification channel with "{}" id.)", id));
        }
    }
    int SendNotification(const NotificationRequest& request) override {
        SDKLog::Info("Dummy - Send notification. Delivery time: " + DeliveryTimeText(request.deliveryTime));
        // Nothing was scheduled, so there is no real id to give. Callers must not treat the result
        // as a notification they can cancel later.
        return kNoId;
    }
    void CancelNotification(int id) override {
        SDKLog::Info(fmt::format(R"(Dummy - Canceled notification with "{}" id.)", id));
    }
    void CancelAllNotifications() override { SDKLog::Info("Dummy - Canceled all notifications."); }
    void DismissNotification(int id) override {
        SDKLog::Info(fmt::format(R"(Dummy - Dismissed notification with "{}" id.)", id));
    }
    void DismissAllNotifications() override { SDKLog::Info("Dummy - Dismissed all notifications."); }
    void OpenNotificationSettings() override { SDKLog::Info("Dummy - Opened Notification Settings."); }
    void RequestSaveLastNotification() override { SDKLog::Info("Dummy - Request Save Last Notification."); }
    std::optional<NotificationInfo> GetLastNotificationInfo() const override {
        SDKLog::Info("Dummy - Get Last Notification Info.");
        // No value means that the game was not opened from a notification, so callers take their
        // ordinary start path.
        return std::nullopt;
    }
    std::optional<std::string> GetOpenedNotificationData() const override {
        SDKLog::Info("Dummy - Get Opened Notification Data.");
        return std::nullopt;
    }
};

/// Never has a token or a message.
class DummyRemoteNotificationPlatform final : public RemoteNotificationPlatformBase {
public:
    using RemoteNotificationPlatformBase::RemoteNotificationPlatformBase;

    std::string PlatformID() const override { return "Dummy"; }
    void Initialize(bool /*dataSharable*/) override { InitializeFinished(); }
    void SubscribeNotificationChannels(std::span<const GameNotificationChannel> /*channels*/) override {}
    void UnsubscribeNotificationChannels(std::span<const std::string> /*channelIds*/) override {}
};

}  // namespace od::sdk
