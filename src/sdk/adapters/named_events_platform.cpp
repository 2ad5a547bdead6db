#include "sdk/adapters/named_events_platform.hpp"

#include "sdk/core/sdk_log.hpp"

namespace od::sdk {

bool NamedEventsPlatform::RequireParameters(const AnalyticsParameters& parameters, std::string_view tag) const {
    if (!parameters.empty()) return true;
    SDKLog::Error(EnumName(PlatformID()) + ", no parameters found to send with event, use LogGenericEvent instead.",
                  tag);
    return false;
}

void NamedEventsPlatform::LogLevelEvent(const AnalyticsLevel& level) {
    LogNamedLevelEvent(level, EnumName(level.status));
}

void NamedEventsPlatform::LogNamedLevelEvent(const AnalyticsLevel& level, const std::string& statusName) {
    AnalyticsParameters all{{"LevelProgressIndex", level.progressIndex},
                            {"LevelID", level.id},
                            {"LevelStatus", statusName},
                            {"LevelTime", level.time}};
    if (level.parameters) all.insert(all.end(), level.parameters->begin(), level.parameters->end());
    LogGenericEventWithParams("LevelEvent", all);
}

void NamedEventsPlatform::LogBannerAdLoadRequestedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {
    LogGenericEvent("BannerAdLoadRequested");
}

void NamedEventsPlatform::LogBannerAdLoadedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {
    LogGenericEvent("BannerAdLoaded");
}

void NamedEventsPlatform::LogBannerAdShownEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {
    LogGenericEvent("BannerAdShown");
}

void NamedEventsPlatform::LogBannerAdClickedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {
    LogGenericEvent("BannerAdClicked");
}

void NamedEventsPlatform::LogInterstitialAdLoadRequestedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {
    LogGenericEvent("InterstitialAdLoadRequested");
}

void NamedEventsPlatform::LogInterstitialAdLoadedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {
    LogGenericEvent("InterstitialAdLoaded");
}

void NamedEventsPlatform::LogInterstitialAdShownEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {
    LogGenericEvent("InterstitialAdShown");
}

void NamedEventsPlatform::LogInterstitialAdShowFailedEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text /*origin*/,
                                                           Text /*gameScreen*/, AdFailReason reason) {
    LogGenericEventWithParams("InterstitialAdShowFailed", {{"AdFailReason", EnumName(reason)}});
}

void NamedEventsPlatform::LogInterstitialAdClickedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {
    LogGenericEvent("InterstitialAdClicked");
}

void NamedEventsPlatform::LogInterstitialMissedOpportunityEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {
    LogGenericEvent("InterstitialMissedOpportunity");
}

void NamedEventsPlatform::LogRewardedAdLoadRequestedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {
    LogGenericEvent("RewardedAdLoadRequested");
}

void NamedEventsPlatform::LogRewardedAdLoadedEvent(Text /*adPlatformID*/, Text /*adUnitID*/) {
    LogGenericEvent("RewardedAdLoaded");
}

void NamedEventsPlatform::LogRewardedAdShownEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text origin) {
    LogGenericEventWithParams("RewardedAdShown", {{"AdOrigin", origin}});
}

void NamedEventsPlatform::LogRewardedAdShowFailedEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text origin,
                                                       Text /*gameScreen*/, AdFailReason reason) {
    LogGenericEventWithParams("RewardedAdShowFailed", {{"AdOrigin", origin}, {"AdFailReason", EnumName(reason)}});
}

void NamedEventsPlatform::LogRewardedAdRewardEarnedEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text origin) {
    LogGenericEventWithParams("RewardedAdRewardEarned", {{"AdOrigin", origin}});
}

void NamedEventsPlatform::LogRewardedMissedOpportunityEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text origin) {
    LogGenericEventWithParams("RewardedMissedOpportunity", {{"AdOrigin", origin}});
}

void NamedEventsPlatform::LogNativeAdImpressionEarned(Text platformId, Text channelName) {
    LogGenericEventWithParams("NativeAdImpressionEarned",
                              {{"NativeAdChannel", channelName}, {"NativeAdPlatformId", platformId}});
}

void NamedEventsPlatform::LogNativeAdPlaybackStarted(Text platformId, Text channelName) {
    LogGenericEventWithParams("NativeAdPlaybackStarted",
                              {{"NativeAdChannel", channelName}, {"NativeAdPlatformId", platformId}});
}

void NamedEventsPlatform::LogNativeAdReady(Text platformId) {
    LogGenericEventWithParams("NativeAdReady", {{"NativeAdPlatformId", platformId}});
}

void NamedEventsPlatform::LogNativeAdFailed(Text platformId, Text message) {
    LogGenericEventWithParams("NativeAdFail", {{"NativeAdFailReason", message}, {"NativeAdPlatformId", platformId}});
}

}  // namespace od::sdk
