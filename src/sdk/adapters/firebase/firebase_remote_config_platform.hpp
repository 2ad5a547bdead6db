#pragma once

#include "sdk/core/remote_config/remote_config_platform_base.hpp"

namespace od::services {
struct FetchResult;
}

namespace od::sdk {

/// Applies the values that the service already holds, then fetches fresh ones and applies those. A value that does not
/// fit its key is logged and skipped, and a failed fetch still counts as fetched.
class FirebaseRemoteConfigPlatform final : public RemoteConfigPlatformBase {
public:
    std::string PlatformID() const override { return "Firebase"; }
    void Initialize(bool dataSharable) override;
    void DataSharableChanged(bool dataSharable) override;

    /// Applies the active values again, unless loading has completed.
    void DisplayData();

private:
    void FirebaseSDKPostInitialize();
    void FetchDataAsync();
    void FetchComplete(const services::FetchResult& result);
    void ActivateFetched();
    void SetValues();
    void UpdateUserAbConfigs();
    void UpdateIAPInfo() const;
};

}  // namespace od::sdk
