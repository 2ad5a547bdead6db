/*
 * Splits an advert's life into separate calls: a failed show carries a reason, an impression
 * carries the platform and unit ids, and a success carries only the place in the game and the
 * AdInfo. Banners have just the impression call, while audio adverts report a missed opportunity,
 * a completed success or a completed failure. Initialization ends within the call itself, with no
 * start-up work in this class.
 */
#pragma once

#include "sdk/managers/analytics/analytics_platform_base.hpp"

namespace od::sdk {

/// Turns the advert, purchase and level calls of the analytics manager into events of the analytics client.
class QorvmetricsAnalyticsPlatform final : public AnalyticsPlatformBase {
public:
    AnalyticPlatform PlatformID() const override { return AnalyticPlatform::Qorvmetrics; }
    std::string UserId() const override;
    // The data-sharing choice is ignored here, and nothing is left pending when the call returns.
    void Initialize(bool /*dataSharable*/) override { InitializeFinished(); }

    void LogLevelEvent(const AnalyticsLevel& level) override;
    void LogBannerAdImpressionEvent(Text adPlatformID, Text adUnitID, Text gameScreen, const AdInfo& adInfo) override;
    void LogInterstitialAdShowFailedEvent(Text adPlatformID, Text adUnitID, Text origin, Text gameScreen,
                                          AdFailReason reason) override;
    void LogInterstitialAdImpressionEvent(Text adPlatformID, Text adUnitID, Text origin, Text gameScreen,
                                          const AdInfo& adInfo) override;
    // Takes no platform or unit id, unlike the impression call above; an implementation has only
    // the origin, the screen and adInfo to work with.
    void LogInterstitialAdImpressionSuccessEvent(Text origin, Text gameScreen, const AdInfo& adInfo) override;
    void LogRewardedAdShowFailedEvent(Text adPlatformID, Text adUnitID, Text origin, Text gameScreen,
                                      AdFailReason reason) override;
    void LogRewardedAdImpressionEvent(Text adPlatformID, Text adUnitID, Text origin, Text gameScreen,
                                      const AdInfo& adInfo) override;
    void LogRewardedAdImpressionSuccessEvent(Text origin, Text gameScreen, const AdInfo& adInfo) override;
    void LogPurchaseEvent(const AnalyticsPurchase& purchase) override;
    void LogAudioAdMissedOpportunityEvent(Text origin, Text gameScreen, AdType adType, Text network, Text placementId,
                                          Text reason) override;
    void LogAudioAdCompletedSuccess(Text origin, Text gameScreen, AdType adType, Text network, Text placementId,
                                    const AudioAdInfo& adInfo) override;
    // Takes the playback result besides adInfo, which the success call has no need of.
    void LogAudioAdCompletedFail(Text origin, Text gameScreen, AdType adType, Text network, Text placementId,
                                 AudioAdPlaybackResult result, const AudioAdInfo& adInfo) override;
};

}  // namespace od::sdk
