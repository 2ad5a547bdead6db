/*
 * Offers the game one fixed interface to whichever advert platform was created, with most calls
 * going straight through to it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/core/manager_base.hpp"
#include "sdk/managers/native_ads/native_ad_platform_base.hpp"

namespace od::sdk {

/// Adverts that play inside the game's own scene, on named channels.
class NativeAdManager final : public ManagerBase, public NativeAdEvents {
public:
    NativeAdManager();

    void Initialize(bool dataSharable, bool isFirstSession, DateTime firstSessionTime) override;
    void OnShutdown() override { _platform->OnShutdown(); }
    bool IsDummy() const;
    std::string PlatformID() const { return _platform->PlatformID(); }
    // Can turn false again, as the platform clears it when it reports a failure.
    bool IsInitialized() const { return _platform->IsInitialized(); }

    void PlayFallbackIfNeeded();
    void PlayDefaultClip();
    float GetPlaybackFullness(const std::string& channelName) const {
        return _platform->GetPlaybackFullness(channelName);
    }
    void ResetTags(const std::vector<std::string>& tags, const std::string& channelName);
    void Resync(const std::string& channelName);

private:
    void OnDataSharableChanged(bool dataSharable) override { _platform->DataSharableChanged(dataSharable); }

    // Owned for the manager's whole life and used without a check by the methods above, so it must
    // not be null.
    std::unique_ptr<NativeAdPlatformBase> _platform;
};

}  // namespace od::sdk
