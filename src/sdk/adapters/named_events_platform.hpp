#pragma once

#include <string_view>

#include "sdk/managers/analytics/analytics_platform_base.hpp"

namespace od::sdk {

/// For a service that takes events by name: turns level and advert calls into generic events under the SDK's own names.
class NamedEventsPlatform : public AnalyticsPlatformBase {
public:
    void LogLevelEvent(const AnalyticsLevel& level) override;

    void LogBannerAdLoadRequestedEvent(Text adPlatformID, Text adUnitID) override;
    void LogBannerAdLoadedEvent(Text adPlatformID, Text adUnitID) override;
    void LogBannerAdShownEvent(Text adPlatformID, Text adUnitID) override;
    void LogBannerAdClickedEvent(Text adPlatformID, Text adUnitID) override;
    void LogInterstitialAdLoadRequestedEvent(Text adPlatformID, Text adUnitID) override;
    void LogInterstitialAdLoadedEvent(Text adPlatformID, Text adUnitID) override;
    void LogInterstitialAdShownEvent(Text adPlatformID, Text adUnitID) override;
    void LogInterstitialAdShowFailedEvent(Text adPlatformID, Text adUnitID, Text origin, Text gameScreen,
                                          AdFailReason reason) override;
    void LogInterstitialAdClickedEvent(Text adPlatformID, Text adUnitID) override;
    void LogInterstitialMissedOpportunityEvent(Text adPlatformID, Text adUnitID) override;
    void LogRewardedAdLoadRequestedEvent(Text adPlatformID, Text adUnitID) override;
    void LogRewardedAdLoadedEvent(Text adPlatformID, Text adUnitID) override;
    void LogRewardedAdShownEvent(Text adPlatformID, Text adUnitID, Text origin) override;
    void LogRewardedAdShowFailedEvent(Text adPlatformID, Text adUnitID, Text origin, Text gameScreen,
                                      AdFailReason reason) override;
    void LogRewardedAdRewardEarnedEvent(Text adPlatformID, Text adUnitID, Text origin) override;
    void LogRewardedMissedOpportunityEvent(Text adPlatformID, Text adUnitID, Text origin) override;
    void LogNativeAdImpressionEarned(Text platformId, Text channelName) override;
    void LogNativeAdPlaybackStarted(Text platformId, Text channelName) override;
    void LogNativeAdReady(Text platformId) override;
    void LogNativeAdFailed(Text platformId, Text message) override;

protected:
    /// Sends "LevelEvent" with the service's own word for the status.
    void LogNamedLevelEvent(const AnalyticsLevel& level, const std::string& statusName);
    /// Logs an error, in the service's name, when there are none.
    bool RequireParameters(const AnalyticsParameters& parameters, std::string_view tag = __builtin_FUNCTION()) const;
};

}  // namespace od::sdk
