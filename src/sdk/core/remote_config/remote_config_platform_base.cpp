/*
 * Holds the state and events shared by the remote config platforms. Where a step has state to
 * record, it does so first and raises its event second, so that a listener which asks the platform
 * finds the new state.
 */
#include "sdk/core/remote_config/remote_config_platform_base.hpp"

#include <fmt/core.h>

#include "engine/scene/engine.hpp"
#include "sdk/core/remote_config/remote_config_registry.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/managers/iap/iap_info.hpp"

namespace od::sdk {

std::span<const RemoteKey> RemoteConfigPlatformBase::Keys() {
    return Use<RemoteConfigRegistry>().Keys();
}

std::map<std::string, std::string> RemoteConfigPlatformBase::GetDefaultValuesDictionary() {
    std::map<std::string, std::string> defaults;
    for (const RemoteKey& key : Keys()) {
        const bool added = defaults.emplace(key.Name(), key.Text()).second;
        if (!added) SDKLog::Error(fmt::format("Remote config has duplicate field named -> {}", key.Name()));
    }
    return defaults;
}

void RemoteConfigPlatformBase::InitializeFinished() {
    _isInitialized = true;
    OnInitializeFinished.Raise();
}

void RemoteConfigPlatformBase::RemoteFetched() {
    _isRemoteFetched = true;
    // A platform created at 2 s whose fetch ends at 5.5 s reports 3.5; the first value is false
    // once loading has completed.
    OnRemoteFetched.Raise(!_isLoadingCompleted, static_cast<float>(Time::RealElapsed() - _appOpenTime));
}

void RemoteConfigPlatformBase::UserABDataUpdated(std::vector<UserABConfigData> tests) {
    _abTests = std::move(tests);
    OnUserABDataUpdated.Raise();
}

// Nothing is stored here; the info goes to the listeners alone.
void RemoteConfigPlatformBase::IAPInfoUpdated(const IAPInfo& info) const {
    SDKLog::Info("Updated IAPInfo.");
    OnIAPInfoUpdated.Raise(info);
}

}  // namespace od::sdk
