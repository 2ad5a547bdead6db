/*
 * Passes analytics events to the social network service as app events. Initialize either finds
 * that service already running or has FacebookSDKController start it, and both ways apply the
 * player's data sharing choice before the platform is reported ready. The choice is kept in
 * _dataSharable, so a change that arrives during the start is not lost.
 */
#include "sdk/adapters/facebook/facebook_analytics_platform.hpp"

#include <fmt/core.h>

#include "engine/scene/engine.hpp"
#include "sdk/adapters/facebook/facebook_sdk_controller.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"
#include "services/social_network/social_network.hpp"

namespace od::sdk {

using services::SocialNetwork;

void FacebookAnalyticsPlatform::Initialize(bool dataSharable) {
    _dataSharable = dataSharable;
    if (Settings::Get().SDKConfigs["FacebookAppId"].empty()) {
        return SDKLog::Warning("Facebook, Facebook app id not set canceling initialization.");
    }
    if (Use<SocialNetwork>().IsInitialized()) {
        SDKLog::Info("Facebook, SDK already initialized.");
        ApplyTrackingSwitches();
        return InitializeFinished();
    }
    SDKLog::Info("Facebook, starting SDK initialize.");
    // The success flag is not used: OnSDKAnswer asks the service itself whether it runs. A missing
    // client token also ends there, since the controller then answers false.
    Use<FacebookSDKController>().Initialize(dataSharable, Guard([this](bool /*success*/) { OnSDKAnswer(); }));
}

void FacebookAnalyticsPlatform::OnSDKAnswer() {
    if (!Use<SocialNetwork>().IsInitialized()) return SDKLog::Error("Facebook, failed to initialize SDK.");
    ApplyTrackingSwitches();
    Use<SocialNetwork>().ActivateApp();
    SDKLog::Info("Facebook, SDK initialized.");
    InitializeFinished();
}

// Reads the stored choice, not an argument. After Initialize(false) and DataSharableChanged(true)
// during the start, the switches are set to true.
void FacebookAnalyticsPlatform::ApplyTrackingSwitches() const {
    auto& network = Use<SocialNetwork>();
    network.SetAutoLogAppEventsEnabled(_dataSharable);
    network.SetAdvertiserIdCollectionEnabled(_dataSharable);
    network.SetAdvertiserTrackingEnabled(_dataSharable);
}

void FacebookAnalyticsPlatform::DataSharableChanged(bool dataSharable) {
    _dataSharable = dataSharable;
    if (Use<SocialNetwork>().IsInitialized()) ApplyTrackingSwitches();
}

void FacebookAnalyticsPlatform::OnPauseChanged(bool paused) {
    // Acts only on the return from a pause, and only once the service runs.
    if (paused || !Use<SocialNetwork>().IsInitialized()) return;
    SDKLog::Info("Facebook, SDK already initialized, calling Activate App.");
    Use<SocialNetwork>().ActivateApp();
}

void FacebookAnalyticsPlatform::LogGenericEvent(Text key) {
    Use<SocialNetwork>().LogAppEvent(key, std::nullopt, {});
    SDKLog::Info(fmt::format("Facebook, log event with key '{}' sent.", key));
}

void FacebookAnalyticsPlatform::LogGenericEventWithValue(Text key, float value, const AnalyticsParameters& parameters) {
    // When this returns false the event is neither sent nor logged as sent.
    if (!RequireParameters(parameters)) return;
    Use<SocialNetwork>().LogAppEvent(key, value, services::WithDistinctNames(parameters));
    SDKLog::Info(fmt::format("Facebook, parametered log event with key '{}' : value '{}' sent.", key, value));
}

void FacebookAnalyticsPlatform::LogGenericEventWithParams(Text key, const AnalyticsParameters& parameters) {
    if (!RequireParameters(parameters)) return;
    Use<SocialNetwork>().LogAppEvent(key, std::nullopt, services::WithDistinctNames(parameters));
    SDKLog::Info(fmt::format("Facebook, parametered log event with key '{}' sent.", key));
}

}  // namespace od::sdk
