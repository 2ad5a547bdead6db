#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/manager_base.hpp"
#include "sdk/core/remote_config/remote_config_platform_base.hpp"

namespace od::sdk {

/// Lets the remote service overwrite the keys' defaults while the game loads, and keeps the store configuration that
/// comes with them.
class RemoteConfigManager final : public ManagerBase {
public:
    RemoteConfigManager();

    bool IsInitialized() const { return _platform->IsInitialized(); }
    /// A fetch has ended, well or badly.
    bool IsRemoteFetched() const { return _platform->IsRemoteFetched(); }
    const std::vector<UserABConfigData>& UserAbConfigDataList() const { return _platform->UserAbConfigDataList(); }

    bool IsLoadingCompleted() const { return _platform->IsLoadingCompleted(); }
    /// The game has read its remote values; none changes from now on.
    void SetLoadingCompleted();

    /// The last one received, else the default one. Nothing when there is neither or the stored one is unreadable.
    std::optional<IAPInfo> GetIAPInfo() const;
    void SetIAPInfo(const IAPInfo& info);
    void RequestIAPInfoUpdate() { _platform->RequestIAPInfoUpdate(); }

    void SetUserProperties(bool isFirstSession, std::int64_t firstSessionTime, const std::string& lastExperimentID);
    void Initialize(bool dataSharable, bool isFirstSession, DateTime firstSessionTime) override;
    void OnNetworkReachabilityChanged(NetworkReach before, NetworkReach now) override;
    void OnShutdown() override { _platform->OnShutdown(); }

    Event<> OnLoadingCompleted;
    /// Whether the game is still loading, and the real seconds since the SDK was created.
    Event<bool, float> OnRemoteFetched;
    Event<> OnUserABDataUpdated;
    Event<> OnIAPInfoUpdated;

private:
    void OnDataSharableChanged(bool dataSharable) override;
    Routine LoadingCompletedCheck();

    std::unique_ptr<RemoteConfigPlatformBase> _platform;
};

}  // namespace od::sdk
