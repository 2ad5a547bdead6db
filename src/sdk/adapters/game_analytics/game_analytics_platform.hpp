#pragma once

#include <string>
#include <vector>

#include "sdk/adapters/named_events_platform.hpp"

namespace od::sdk {

/// Sends generic events as design events, with their parameters folded into the id, and levels and adverts as the
/// service's own kinds of event. It never becomes ready without its two keys.
class GameAnalyticsPlatform final : public NamedEventsPlatform {
public:
    AnalyticPlatform PlatformID() const override { return AnalyticPlatform::GameAnalytics; }

    void Initialize(bool dataSharable) override;
    void DataSharableChanged(bool dataSharable) override;
    void SetUserId(Text userId) override;

    void LogGenericEvent(Text key) override;
    void LogGenericEventWithValue(Text key, float value, const AnalyticsParameters& parameters) override;
    void LogGenericEventWithParams(Text key, const AnalyticsParameters& parameters) override;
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

private:
    Routine FinishNextFrame();
};

/// For whoever packages the game: what is missing before GameAnalytics can run.
class GameAnalyticsIntegrationCheck {
public:
    static bool IsShouldIntegrationCheck();
    /// One error message for each empty key.
    static std::vector<std::string> IntegrationCheck();
};

}  // namespace od::sdk
