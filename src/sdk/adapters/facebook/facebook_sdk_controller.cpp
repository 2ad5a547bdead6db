/*
 * Starts the Facebook SDK once for several adapters. Callers that arrive during the start are
 * collected in _waiting, and Finish sets the new status and answers them all. The status decides
 * what a call to Initialize does: start, wait, answer at once or return.
 */
#include "sdk/adapters/facebook/facebook_sdk_controller.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"
#include "services/social_network/social_network.hpp"

namespace od::sdk {

void FacebookSDKController::Initialize(bool dataSharable, Callback onComplete) {
    if (IsInitialized()) return onComplete(true);
    if (_status == InitializeStatus::NotInitialized) return;
    _waiting.push_back(std::move(onComplete));
    // Only the caller that finds None goes on. A second adapter finds InitializeWorking and
    // returns here with its callback queued, and its dataSharable value is not taken over.
    if (std::exchange(_status, InitializeStatus::InitializeWorking) != InitializeStatus::None) return;

    SDKLog::Info("Facebook Core, sdk is initializing");
    _dataSharable = dataSharable;
    const std::string& appId = Settings::Get().SDKConfigs["FacebookAppId"];
    const std::string& clientToken = Settings::Get().SDKConfigs["FacebookClientToken"];
    if (appId.empty() || clientToken.empty()) {
        SDKLog::Warning(appId.empty() ? "Facebook Core, Facebook app id not set canceling initialization."
                                      : "Facebook Core, Facebook Client Token not set canceling initialization.");
        return Finish(InitializeStatus::NotInitialized);
    }

    auto& network = Use<services::SocialNetwork>();
    if (network.IsInitialized()) {
        SDKLog::Info("Facebook Core, SDK already initialized.");
        return Finish(InitializeStatus::Initialized);
    }
    SDKLog::Info("Facebook Core, starting SDK initialize.");
    network.Initialize(appId, clientToken, Guard([this](bool success) { OnSDKAnswer(success); }));
}

void FacebookSDKController::DataSharableChanged(bool dataSharable) {
    _dataSharable = dataSharable;
    if (Use<services::SocialNetwork>().IsInitialized()) ApplyDataSharing();
}

void FacebookSDKController::OnSDKAnswer(bool success) {
    if (!success) {
        SDKLog::Error("Facebook Core, failed to initialize SDK.");
        // None rather than NotInitialized, because the check in Initialize lets only None start
        // the SDK again.
        return Finish(InitializeStatus::None);
    }
    // Sets the switches before the app is activated, so that the activation already runs under the
    // player's choice.
    ApplyDataSharing();
    Use<services::SocialNetwork>().ActivateApp();
    SDKLog::Info("Facebook Core, SDK initialized.");
    Finish(InitializeStatus::Initialized);
}

void FacebookSDKController::ApplyDataSharing() const {
    auto& network = Use<services::SocialNetwork>();
    network.SetAutoLogAppEventsEnabled(_dataSharable);
    network.SetAdvertiserIdCollectionEnabled(_dataSharable);
}

void FacebookSDKController::Finish(InitializeStatus status) {
    _status = status;
    // The list is emptied before the first callback runs. A callback that calls Initialize again
    // then adds to a fresh list and does not disturb this loop; the status must be set by then, as
    // that call reads it.
    for (const Callback& onComplete : std::exchange(_waiting, {})) {
        RunLogged("a Facebook adapter", [&] { onComplete(status == InitializeStatus::Initialized); });
    }
}

}  // namespace od::sdk
