#pragma once

#include <map>
#include <string>

#include "engine/scene/scope.hpp"
#include "sdk/managers/ads/ad_info.hpp"

namespace od::sdk {

/// A source of adverts. Every show ends in exactly one missed-opportunity or closed event, perhaps inside the call.
class AdPlatformBase : public Scope {
public:
    using Segment = std::map<std::string, std::string>;

    /// A phone-system device whose screen is at least 6.5 inches across.
    static bool IsTablet();

    virtual std::string PlatformID() const = 0;
    virtual bool IsAdQualityInitialized() const = 0;
    bool IsInitialized() const { return _isInitialized; }
    bool IsRewardedActive() const { return _isRewardedActive; }
    bool IsRewardEarned() const { return _isRewardEarned; }

    virtual void Initialize(bool dataSharable) = 0;
    virtual void DataSharableChanged(bool dataSharable) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetSegment(const Segment& segment) = 0;
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnDebugDraw() {}
    virtual void ShowDebugger() {}

    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// Pixels from the lower edge of the screen. Unless overridden, those of a standard banner above the safe area's
    /// edge.
    virtual float GetBannerHeight() const;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedAvailable() const = 0;
    virtual void ShowRewarded() = 0;

    /// Starts with the advert unit.
    template <class... More>
    using UnitEvent = Event<std::string, More...>;

    Event<> OnInitializeFinished;
    UnitEvent<> OnBannerLoadRequest, OnInterstitialLoadRequest, OnRewardedLoadRequest;
    /// Whether the load succeeded.
    UnitEvent<bool> OnBannerLoaded, OnInterstitialLoaded, OnRewardedLoaded;
    UnitEvent<> OnBannerShowed, OnInterstitialShowed, OnRewardedShowed;
    UnitEvent<> OnBannerClicked, OnInterstitialClicked, OnRewardedClicked;
    /// A show was asked for and nothing was ready.
    UnitEvent<> OnInterstitialMissedOpportunity, OnRewardedMissedOpportunity;
    /// Whether it had been shown.
    UnitEvent<bool> OnInterstitialClosed;
    /// Whether it had been shown, and whether the reward was earned.
    UnitEvent<bool, bool> OnRewardedClosed;
    UnitEvent<AdInfo> OnBannerImpression, OnInterstitialImpression, OnRewardedImpression;
    Event<AdInfo> OnInterstitialImpressionSuccess, OnRewardedImpressionSuccess;

protected:
    void InitializeFinished();
    /// Forgets a reward that arrived too late for the show before.
    void RewardedShowStarted();
    void RewardEarned() { _isRewardEarned = true; }
    void RewardedShowFinished(const std::string& unit, bool shown, bool earned);

private:
    bool _isInitialized = false;
    bool _isRewardedActive = false;
    bool _isRewardEarned = false;
};

}  // namespace od::sdk
