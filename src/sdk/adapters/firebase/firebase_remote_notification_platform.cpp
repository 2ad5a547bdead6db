#include "sdk/adapters/firebase/firebase_remote_notification_platform.hpp"

#include <fmt/core.h>

#include "engine/scene/engine.hpp"
#include "sdk/adapters/firebase/firebase_sdk_controller.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/managers/screens/admin_panel.hpp"
#include "services/app_platform/app_platform.hpp"

namespace od::sdk {
namespace {

constexpr const char* kTokenTitle = "Firebase Messaging Token";

services::PushMessaging::Done LogTaskCompletion(std::string operation) {
    return [operation = std::move(operation)](const services::PushOutcome& outcome) {
        constexpr std::string_view kTag = "LogTaskCompletion";
        if (outcome.cancelled) return SDKLog::Info(operation + " canceled.", kTag);
        if (outcome.errors.empty()) return SDKLog::Info(operation + " completed", kTag);
        SDKLog::Error(operation + " encounted an error.", kTag);
        for (const auto& [code, text] : outcome.errors) {
            SDKLog::Error(code.empty() ? text : fmt::format("Error.{}: {}", code, text), kTag);
        }
    };
}

std::string Describe(const services::PushMessage& message, const services::PushMessage::Notification& shown) {
    std::string text = fmt::format("Notification\nTitle: {}\nBody: {}\n", shown.title, shown.body);
    if (shown.androidChannelId) text += fmt::format("Android channel_id: {}\n", *shown.androidChannelId);
    if (!message.from.empty()) text += fmt::format("From: {}\n", message.from);
    if (message.link) text += fmt::format("Link: {}\n", *message.link);
    if (!message.data.empty()) text += "Data:\n";
    for (const auto& [key, value] : message.data) text += fmt::format("   {} : {}", key, value);
    return text;
}

}  // namespace

FirebaseRemoteNotificationPlatform::FirebaseRemoteNotificationPlatform(bool isEnabled)
    : RemoteNotificationPlatformBase(isEnabled), _messaging(Use<services::PushMessaging>()) {}

void FirebaseRemoteNotificationPlatform::Initialize(bool dataSharable) {
    SDKLog::Info("Firebase, remote notification starting SDK initialize.");
    Use<FirebaseSDKController>().Initialize(dataSharable, Guard([this] { FirebaseSDKPostInitialize(); }));
}

void FirebaseRemoteNotificationPlatform::FirebaseSDKPostInitialize() {
    OnAuthorized();
    InitializeFinished();
    SDKLog::Info("Firebase, remote notification initialized.");
    if (AdminPanel* panel = MarketingSDK::AdminPanel()) {
        _tokenLine = panel->AddAdminPanelItemWithLineItem(kTokenTitle, RegistrationToken());
    }
}

void FirebaseRemoteNotificationPlatform::DataSharableChanged(bool dataSharable) {
    Use<services::AppPlatform>().SetAnalyticsCollectionEnabled(dataSharable);
}

void FirebaseRemoteNotificationPlatform::OnAuthorized() {
    if (!Use<FirebaseSDKController>().IsInitialized() || !IsAuthorized()) return;
    _whileAuthorized.Clear();
    _whileAuthorized.Listen(_messaging.MessageReceived, [this](const auto& message) { OnMessage(message); });
    _whileAuthorized.Listen(_messaging.TokenReceived, [this](const std::string& token) {
        SDKLog::Info("Firebase, a registration token arrived.", "OnTokenReceived");
        TakeToken(token);
    });
    _messaging.EnableTokenRegistrationOnInit();
    _messaging.GetToken(_whileAuthorized.Guard([this](const services::PushOutcome& outcome, const std::string& token) {
        for (const auto& error : outcome.errors) SDKLog::Warning("Firebase, no token: " + error.text, "GetToken");
        if (outcome.cancelled || !outcome.errors.empty()) return;
        SDKLog::Info("Firebase, the registration token was obtained.", "GetToken");
        TakeToken(token);
    }));
    SDKLog::Info("Firebase remote notification platform authorized.");
}

void FirebaseRemoteNotificationPlatform::OnUnauthorized() {
    _whileAuthorized.Clear();
    SDKLog::Info("Firebase remote notification platform unauthorized.");
}

void FirebaseRemoteNotificationPlatform::TakeToken(const std::string& token) {
    TokenReceived(token);
    if (_tokenLine) _tokenLine->UpdateInfo(kTokenTitle, token);
}

void FirebaseRemoteNotificationPlatform::OnMessage(const services::PushMessage& message) const {
    if (!message.data.empty()) OnMessageReceived.Raise(message.data);
    if (message.notification) {
        SDKLog::Info("Firebase remote notification received.\n" + Describe(message, *message.notification));
    }
}

void FirebaseRemoteNotificationPlatform::SubscribeNotificationChannels(
    std::span<const GameNotificationChannel> channels) {
    for (const auto& channel : channels)
        _messaging.Subscribe(channel.Id, LogTaskCompletion("SubscribeAsync_" + channel.Id));
}

void FirebaseRemoteNotificationPlatform::UnsubscribeNotificationChannels(std::span<const std::string> channelIds) {
    for (const std::string& id : channelIds) _messaging.Unsubscribe(id, LogTaskCompletion("UnsubscribeAsync_" + id));
}

}  // namespace od::sdk
