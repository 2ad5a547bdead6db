#pragma once

#include <string>

#include "sdk/core/manager_base.hpp"
#include "sdk/managers/ads/ad_info.hpp"

namespace od::sdk {

/// Banners, interstitials and rewarded adverts.
class AdManager final : public ManagerBase {
public:
    AdManager() : ManagerBase(ManagerInitializeTime::SDKInitialize, Frames(1)) {}

    void Initialize(bool /*dataSharable*/, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) override {}
    bool IsDummy() const { return true; }
    void SetUserId(const std::string& /*userId*/) {}

    void EnableBanner() { _bannerEnabled = true; }
    void DisableBanner() { _bannerEnabled = false; }
    bool BannerEnabled() const { return _bannerEnabled; }

    void EnableInterstitial() { _interstitialEnabled = true; }
    void DisableInterstitial() { _interstitialEnabled = false; }
    bool InterstitialEnabled() const { return _interstitialEnabled; }
    bool IsInterstitialAvailable() const { return false; }
    /// Seconds.
    float InterstitialCooldown() const { return _interstitialCooldown; }
    void SetInterstitialCooldown(float seconds) { _interstitialCooldown = seconds; }

    /// Starts with the platform's id and the advert unit.
    template <class... More>
    using UnitEvent = Event<std::string, std::string, More...>;
    /// Starts with the platform's id, the advert unit, the origin and the game's screen.
    template <class... More>
    using ShowEvent = UnitEvent<std::string, std::string, More...>;

    UnitEvent<> OnBannerLoadRequested, OnBannerLoaded;
    /// The third text is the game's screen.
    UnitEvent<std::string> OnBannerShowed, OnBannerClicked;
    UnitEvent<std::string, AdInfo> OnBannerImpression;

    UnitEvent<> OnInterstitialLoadRequested, OnInterstitialLoaded, OnRewardedLoadRequested, OnRewardedLoaded;
    ShowEvent<> OnInterstitialShowed, OnInterstitialClicked, OnRewardedShowed, OnRewardedRewardEarned;
    ShowEvent<AdFailReason> OnInterstitialShowFailed, OnRewardedShowFailed;
    ShowEvent<AdInfo> OnInterstitialImpression, OnRewardedImpression;
    /// The origin and the game's screen.
    Event<std::string, std::string, AdInfo> OnInterstitialImpressionSuccess, OnRewardedImpressionSuccess;

    /// The new running total.
    Event<int> OnBannerCountIncrease, OnInterstitialCountIncrease, OnRewardedCountIncrease;

private:
    float _interstitialCooldown = 30;
    bool _bannerEnabled = true;
    bool _interstitialEnabled = true;
};

}  // namespace od::sdk
