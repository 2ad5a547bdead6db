#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/enum_names.hpp"
#include "engine/scene/scope.hpp"
#include "sdk/managers/ads/ad_info.hpp"
#include "sdk/managers/audio_ads/audio_ad_info.hpp"
#include "services/event_parameters.hpp"

namespace od::sdk {

OD_ENUM(AnalyticPlatform, Facebook = 0, Firebase = 1, GameAnalytics = 2, Qorvmetrics = 3, Dummy = 4,
        AnalyticsCacher = 5);
OD_ENUM(LevelStatus, Fail = 0, Success = 1, Start = 2, Skip = 3);

using AnalyticsValue = services::EventValue;
using AnalyticsParameters = services::EventParameters;

struct AnalyticsLevel {
    int progressIndex = 0;
    std::string id;
    LevelStatus status = LevelStatus::Start;
    /// In seconds.
    float time = 0;
    /// Some services tell an empty list from none.
    std::optional<AnalyticsParameters> parameters;
};

struct AnalyticsPurchase {
    std::string productName;
    std::string productId;
    std::string productType;
    /// Both are opaque.
    std::string receipt;
    std::string receiptInfo;
    double price = 0;
    std::string localCurrency;
    double localPrice = 0;
    std::string gameScreen;
    std::optional<bool> isDuplicate;
};

/// One outside analytics service. It overrides what the service has a use for; the other calls do nothing. No event
/// reaches it before it has called `InitializeFinished`.
class AnalyticsPlatformBase : public Scope {
public:
    using Text = const std::string&;

    virtual AnalyticPlatform PlatformID() const = 0;
    /// The service's own id for the player.
    virtual std::string UserId() const { return {}; }
    bool IsInitialized() const { return _isInitialized; }

    virtual void Initialize(bool dataSharable) = 0;
    virtual void DataSharableChanged(bool /*dataSharable*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void SetUserId(Text /*userId*/) {}
    virtual void SetUserProperty(Text /*name*/, Text /*value*/) {}

    virtual void LogGenericEvent(Text /*key*/) {}
    virtual void LogGenericEventWithValue(Text /*key*/, float /*value*/, const AnalyticsParameters& /*parameters*/) {}
    virtual void LogGenericEventWithParams(Text /*key*/, const AnalyticsParameters& /*parameters*/) {}
    virtual void LogLevelEvent(const AnalyticsLevel& /*level*/) {}

    virtual void LogBannerAdLoadRequestedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    virtual void LogBannerAdLoadedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    virtual void LogBannerAdShownEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    virtual void LogBannerAdClickedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    virtual void LogBannerAdImpressionEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text /*gameScreen*/,
                                            const AdInfo& /*adInfo*/) {}

    virtual void LogInterstitialAdLoadRequestedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    virtual void LogInterstitialAdLoadedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    virtual void LogInterstitialAdShownEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    virtual void LogInterstitialAdShowFailedEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text /*origin*/,
                                                  Text /*gameScreen*/, AdFailReason /*reason*/) {}
    virtual void LogInterstitialAdClickedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    virtual void LogInterstitialMissedOpportunityEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    virtual void LogInterstitialAdImpressionEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text /*origin*/,
                                                  Text /*gameScreen*/, const AdInfo& /*adInfo*/) {}
    virtual void LogInterstitialAdImpressionSuccessEvent(Text /*origin*/, Text /*gameScreen*/,
                                                         const AdInfo& /*adInfo*/) {}

    virtual void LogRewardedAdLoadRequestedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    virtual void LogRewardedAdLoadedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    virtual void LogRewardedAdShownEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text /*origin*/) {}
    virtual void LogRewardedAdShowFailedEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text /*origin*/,
                                              Text /*gameScreen*/, AdFailReason /*reason*/) {}
    virtual void LogRewardedAdRewardEarnedEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text /*origin*/) {}
    virtual void LogRewardedMissedOpportunityEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text /*origin*/) {}
    virtual void LogRewardedAdImpressionEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text /*origin*/,
                                              Text /*gameScreen*/, const AdInfo& /*adInfo*/) {}
    virtual void LogRewardedAdImpressionSuccessEvent(Text /*origin*/, Text /*gameScreen*/, const AdInfo& /*adInfo*/) {}

    virtual void LogNativeAdImpressionEarned(Text /*platformId*/, Text /*channelName*/) {}
    virtual void LogNativeAdPlaybackStarted(Text /*platformId*/, Text /*channelName*/) {}
    virtual void LogNativeAdReady(Text /*platformId*/) {}
    virtual void LogNativeAdFailed(Text /*platformId*/, Text /*message*/) {}

    virtual void LogPurchaseEvent(const AnalyticsPurchase& /*purchase*/) {}

    virtual void LogAudioAdMissedOpportunityEvent(Text /*origin*/, Text /*gameScreen*/, AdType /*adType*/,
                                                  Text /*network*/, Text /*placementId*/, Text /*reason*/) {}
    virtual void LogAudioAdCompletedSuccess(Text /*origin*/, Text /*gameScreen*/, AdType /*adType*/, Text /*network*/,
                                            Text /*placementId*/, const AudioAdInfo& /*adInfo*/) {}
    virtual void LogAudioAdCompletedFail(Text /*origin*/, Text /*gameScreen*/, AdType /*adType*/, Text /*network*/,
                                         Text /*placementId*/, AudioAdPlaybackResult /*result*/,
                                         const AudioAdInfo& /*adInfo*/) {}

    Event<> OnInitializeFinished;

protected:
    /// Only the first call counts.
    void InitializeFinished() {
        if (!std::exchange(_isInitialized, true)) OnInitializeFinished.Raise();
    }

private:
    bool _isInitialized = false;
};

}  // namespace od::sdk
