#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/scene/scope.hpp"
#include "sdk/managers/notifications/notification_types.hpp"

namespace od::sdk {

using PushData = std::map<std::string, std::string>;

/// What the platforms for local notifications and for push messages have in common.
class NotificationPlatformBase : public Scope {
public:
    /// The player's switch.
    using Argument = bool;

    explicit NotificationPlatformBase(bool isEnabled) : _isEnabled(isEnabled) {}

    bool IsInitialized() const { return _isInitialized; }
    bool IsEnabled() const { return _isEnabled; }

    virtual std::string PlatformID() const = 0;
    virtual void Initialize(bool dataSharable) = 0;
    virtual void DataSharableChanged(bool /*dataSharable*/) {}
    virtual void OnIsEnabledChanged(bool isEnabled) { _isEnabled = isEnabled; }
    virtual void OnShutdown() {}
    virtual void SubscribeNotificationChannels(std::span<const GameNotificationChannel> channels) = 0;
    virtual void UnsubscribeNotificationChannels(std::span<const std::string> channelIds) = 0;

    Event<> OnInitializeFinished;

protected:
    void InitializeFinished() {
        _isInitialized = true;
        OnInitializeFinished.Raise();
    }

private:
    bool _isEnabled;
    bool _isInitialized = false;
};

class LocalNotificationPlatformBase : public NotificationPlatformBase {
public:
    static constexpr int kNoId = -1;

    using NotificationPlatformBase::NotificationPlatformBase;

    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    /// Ends when the player has answered.
    virtual Routine RequestPermission() = 0;
    virtual PermissionStatus GetPermissionStatus() const = 0;

    /// Answers its id, or `kNoId`.
    virtual int SendNotification(const NotificationRequest& request) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void DismissAllNotifications() = 0;
    virtual void OpenNotificationSettings() = 0;

    /// Stores which notification last opened the game, for the two calls below.
    virtual void RequestSaveLastNotification() = 0;
    virtual std::optional<NotificationInfo> GetLastNotificationInfo() const = 0;
    virtual std::optional<std::string> GetOpenedNotificationData() const = 0;

    /// While the game is in the foreground.
    Event<NotificationInfo> OnLocalNotificationDelivered;
    /// Its time passed while it was still queued.
    Event<NotificationInfo> OnLocalNotificationExpired;
};

class RemoteNotificationPlatformBase : public NotificationPlatformBase {
public:
    using NotificationPlatformBase::NotificationPlatformBase;

    virtual std::string AndroidCustomActivity() const { return {}; }
    /// A secret; empty until it has arrived.
    const std::string& RegistrationToken() const { return _registrationToken; }

    bool IsAuthorized() const { return _isAuthorized; }
    void Authorized() {
        _isAuthorized = true;
        OnAuthorized();
    }
    void Unauthorized() {
        _isAuthorized = false;
        OnUnauthorized();
    }

    Event<std::string> OnTokenReceived;
    Event<PushData> OnMessageReceived;

protected:
    virtual void OnAuthorized() {}
    virtual void OnUnauthorized() {}
    void TokenReceived(const std::string& token) { OnTokenReceived.Raise(_registrationToken = token); }

private:
    std::string _registrationToken;
    bool _isAuthorized = false;
};

}  // namespace od::sdk
