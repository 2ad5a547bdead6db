#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "sdk/core/manager_base.hpp"
#include "sdk/managers/ads/ad_info.hpp"
#include "sdk/managers/audio_ads/audio_ad_info.hpp"

namespace od::sdk {

OD_ENUM(LevelStatus, Fail = 0, Success = 1, Start = 2, Skip = 3);

using AnalyticsValue = std::variant<bool, std::int64_t, double, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// Sends every call to all the installed analytics platforms.
class AnalyticsManager final : public ManagerBase {
public:
    using Text = const std::string&;

    AnalyticsManager() : ManagerBase(ManagerInitializeTime::ConsentResult) {}

    void Initialize(bool dataSharable, bool isFirstSession, DateTime firstSessionTime) override;
    void SetUserId(Text /*userId*/) {}
    void SetUserProperty(Text name, Text value);
    void UpdateABTestData(Text testName, Text variantName) const { OnABTestDataUpdated.Raise(testName, variantName); }

    void LogGenericEvent(Text key);
    void LogGenericEventWithValue(Text key, float value, const AnalyticsParameters& parameters = {});
    void LogGenericEventWithParams(Text key, const AnalyticsParameters& parameters);
    void LogLevelEvent(int /*levelProgressIndex*/, Text /*levelID*/, LevelStatus /*status*/,
                       std::optional<float> /*time*/ = {}, const AnalyticsParameters& /*parameters*/ = {}) {}

    void LogBannerAdLoadRequestedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    void LogBannerAdLoadedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    void LogBannerAdShownEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    void LogBannerAdClickedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    void LogBannerAdImpressionEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text /*gameScreen*/,
                                    const AdInfo& /*adInfo*/) {}

    void LogInterstitialAdLoadRequestedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    void LogInterstitialAdLoadedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    void LogInterstitialAdShownEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    void LogInterstitialAdClickedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    void LogInterstitialMissedOpportunityEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    void LogInterstitialAdShowFailedEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text /*origin*/,
                                          Text /*gameScreen*/, AdFailReason /*reason*/) {}
    void LogInterstitialAdImpressionEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text /*origin*/,
                                          Text /*gameScreen*/, const AdInfo& /*adInfo*/) {}
    void LogInterstitialAdImpressionSuccessEvent(Text /*origin*/, Text /*gameScreen*/, const AdInfo& /*adInfo*/) {}

    void LogRewardedAdLoadRequestedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    void LogRewardedAdLoadedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {}
    void LogRewardedAdShownEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text /*origin*/) {}
    void LogRewardedAdRewardEarnedEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text /*origin*/) {}
    void LogRewardedMissedOpportunityEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text /*origin*/) {}
    void LogRewardedAdShowFailedEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text /*origin*/, Text /*gameScreen*/,
                                      AdFailReason /*reason*/) {}
    void LogRewardedAdImpressionEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text /*origin*/, Text /*gameScreen*/,
                                      const AdInfo& /*adInfo*/) {}
    void LogRewardedAdImpressionSuccessEvent(Text /*origin*/, Text /*gameScreen*/, const AdInfo& /*adInfo*/) {}

    void LogNativeAdImpressionEarned(Text /*platformId*/, Text /*channelName*/) {}
    void LogNativeAdPlaybackStarted(Text /*platformId*/, Text /*channelName*/) {}
    void LogNativeAdReady(Text /*platformId*/) {}
    void LogNativeAdFailed(Text /*platformId*/, Text /*message*/) {}

    void LogAudioAdMissedOpportunityEvent(Text, Text, AdType, Text, Text, Text) {}
    void LogAudioAdCompletedSuccess(Text, Text, AdType, Text, Text, const AudioAdInfo&) {}
    void LogAudioAdCompletedFail(Text, Text, AdType, Text, Text, AudioAdPlaybackResult, const AudioAdInfo&) {}

    /// The test's name and the variant's.
    Event<std::string, std::string> OnABTestDataUpdated;
};

}  // namespace od::sdk
