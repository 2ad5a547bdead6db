#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/net/reachability.hpp"
#include "engine/scene/scope.hpp"
#include "engine/scene/time.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od::sdk {

struct IAPInfo;

/// An A/B test in which the remote service has placed this player.
struct UserABConfigData {
    std::string remoteConfigSource;
    bool isForNewUser = false;
    std::int64_t testId = 0;
    std::string testName;
    std::string testVariant;
    std::string abConfigVersion;
    bool isAbExclusive = false;
};

/// Brings remote values into the registered keys' fields, and writes none once loading has completed.
class RemoteConfigPlatformBase : public Scope {
public:
    virtual std::string PlatformID() const = 0;
    virtual void SetUserProperties(bool /*isFirstSession*/, std::int64_t /*firstSessionTime*/,
                                   const std::string& /*lastExperimentID*/) {}
    virtual void Initialize(bool dataSharable) = 0;
    virtual void DataSharableChanged(bool /*dataSharable*/) {}
    virtual void RequestIAPInfoUpdate() {}
    virtual void OnNetworkReachabilityChanged(NetworkReach /*before*/, NetworkReach /*now*/) {}
    virtual void OnShutdown() {}

    bool IsInitialized() const { return _isInitialized; }
    /// A fetch has ended, well or badly.
    bool IsRemoteFetched() const { return _isRemoteFetched; }
    bool IsLoadingCompleted() const { return _isLoadingCompleted; }
    void SetLoadingCompleted() { _isLoadingCompleted = true; }
    const std::vector<UserABConfigData>& UserAbConfigDataList() const { return _abTests; }

    Event<> OnInitializeFinished;
    /// Whether the game is still loading, and the real seconds since this platform was created.
    Event<bool, float> OnRemoteFetched;
    Event<> OnUserABDataUpdated;
    Event<IAPInfo> OnIAPInfoUpdated;

protected:
    static std::span<const RemoteKey> Keys();
    /// Every key's present value as text. Of two keys with one name the first holds, and an error is logged.
    static std::map<std::string, std::string> GetDefaultValuesDictionary();

    void InitializeFinished();
    void RemoteFetched();
    void UserABDataUpdated(std::vector<UserABConfigData> tests);
    void IAPInfoUpdated(const IAPInfo& info) const;

private:
    double _appOpenTime = Time::RealElapsed();
    std::vector<UserABConfigData> _abTests;
    bool _isInitialized = false;
    bool _isRemoteFetched = false;
    bool _isLoadingCompleted = false;
};

}  // namespace od::sdk
