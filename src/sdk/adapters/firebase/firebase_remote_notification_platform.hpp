#pragma once

#include "sdk/managers/notifications/notification_platforms.hpp"
#include "services/push_messaging/push_messaging.hpp"

namespace od::sdk {

class LineItemAdminPanelItem;

/// Push messages through Firebase Cloud Messaging, heard once the core is up and the player has allowed them. A channel
/// is a topic of the same name. The token is shown on the admin panel and never logged.
class FirebaseRemoteNotificationPlatform final : public RemoteNotificationPlatformBase {
public:
    explicit FirebaseRemoteNotificationPlatform(bool isEnabled);

    std::string PlatformID() const override { return "Firebase"; }
    std::string AndroidCustomActivity() const override { return _messaging.ActivityClassName(); }
    void Initialize(bool dataSharable) override;
    void DataSharableChanged(bool dataSharable) override;
    void SubscribeNotificationChannels(std::span<const GameNotificationChannel> channels) override;
    void UnsubscribeNotificationChannels(std::span<const std::string> channelIds) override;

private:
    void FirebaseSDKPostInitialize();
    void OnAuthorized() override;
    void OnUnauthorized() override;
    void TakeToken(const std::string& token);
    void OnMessage(const services::PushMessage& message) const;

    services::PushMessaging& _messaging;
    Handle<LineItemAdminPanelItem> _tokenLine;
    Scope _whileAuthorized;
};

}  // namespace od::sdk
