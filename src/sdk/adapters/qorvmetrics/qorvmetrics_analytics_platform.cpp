#include "sdk/adapters/qorvmetrics/qorvmetrics_analytics_platform.hpp"

#include "analytics/qorvmetrics_adapter.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/identity/utils.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/managers/qorvmetrics/qorvmetrics_manager.hpp"

namespace od::sdk {
namespace {

using Text = const std::string&;

QorvmetricsManager& Client() {
    return *MarketingSDK::Qorvmetrics();
}

/// An impression and the message of a success have the same members.
template <class Record>
Record ImpressionOf(Text name, AdType type, Text gameScreen, const AdInfo& adInfo) {
    Record record;
    record.adName = Utils::ToSnakeCase(name);
    if (record.adName.empty()) record.adName = "default";
    record.adType = type;
    record.cpm = adInfo.Revenue > 0 ? adInfo.Revenue : 0;
    record.cpmCurrency = "usd";
    record.network = adInfo.NetworkName;
    record.placementId = adInfo.Placement;
    record.screenName = Utils::ToSnakeCase(gameScreen);
    return record;
}

void SendImpression(Text name, AdType type, Text gameScreen, const AdInfo& adInfo) {
    Client().SendAdImpressionEvent(ImpressionOf<analytics::AdImpressionData>(name, type, gameScreen, adInfo));
}

void SendSuccess(Text logType, Text origin, AdType type, Text gameScreen, const AdInfo& adInfo) {
    using Message = analytics::AdImpressionReadyMessageData;
    Client().SendEvent(analytics::LogData(logType, ImpressionOf<Message>(origin, type, gameScreen, adInfo)));
}

void SendAdError(Text logType, NamedEnum auto error, AdType type, Text origin) {
    Client().SendAdErrorEvent(logType, {.adErrorName = Utils::ToSnakeCase(EnumName(error)),
                                        .adErrorCode = static_cast<int>(error),
                                        .adType = type,
                                        .adName = Utils::ToSnakeCase(origin)});
}

}  // namespace

std::string QorvmetricsAnalyticsPlatform::UserId() const {
    return UserUtils::UserId();
}

void QorvmetricsAnalyticsPlatform::LogLevelEvent(const AnalyticsLevel& level) {
    analytics::QorvmetricsAdapter::SendLevelEvent(level.progressIndex, level.status, level.id, level.time);
}

void QorvmetricsAnalyticsPlatform::LogBannerAdImpressionEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text gameScreen,
                                                              const AdInfo& adInfo) {
    SendImpression(gameScreen, AdType::Banner, gameScreen, adInfo);
}

void QorvmetricsAnalyticsPlatform::LogInterstitialAdShowFailedEvent(Text /*adPlatformID*/, Text /*adUnitID*/,
                                                                    Text origin, Text /*gameScreen*/,
                                                                    AdFailReason reason) {
    SendAdError("ad_error", reason, AdType::Interstitial, origin);
}

void QorvmetricsAnalyticsPlatform::LogInterstitialAdImpressionEvent(Text /*adPlatformID*/, Text /*adUnitID*/,
                                                                    Text origin, Text gameScreen,
                                                                    const AdInfo& adInfo) {
    SendImpression(origin, AdType::Interstitial, gameScreen, adInfo);
}

void QorvmetricsAnalyticsPlatform::LogInterstitialAdImpressionSuccessEvent(Text origin, Text gameScreen,
                                                                           const AdInfo& adInfo) {
    SendSuccess("ad_success", origin, AdType::Interstitial, gameScreen, adInfo);
}

void QorvmetricsAnalyticsPlatform::LogRewardedAdShowFailedEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text origin,
                                                                Text /*gameScreen*/, AdFailReason reason) {
    SendAdError("ad_error", reason, AdType::Rewarded, origin);
}

void QorvmetricsAnalyticsPlatform::LogRewardedAdImpressionEvent(Text /*adPlatformID*/, Text /*adUnitID*/, Text origin,
                                                                Text gameScreen, const AdInfo& adInfo) {
    SendImpression(origin, AdType::Rewarded, gameScreen, adInfo);
}

void QorvmetricsAnalyticsPlatform::LogRewardedAdImpressionSuccessEvent(Text origin, Text gameScreen,
                                                                       const AdInfo& adInfo) {
    SendSuccess("ad_success", origin, AdType::Rewarded, gameScreen, adInfo);
}

void QorvmetricsAnalyticsPlatform::LogPurchaseEvent(const AnalyticsPurchase& purchase) {
    Client().SendIAPEvent(
        {.productName = purchase.productName,
         .productId = purchase.productId,
         .productType = purchase.productType,
         .price = purchase.price,
         .localPrice = purchase.localPrice,
         .localCurrency = purchase.localCurrency.empty() ? std::nullopt : std::optional(purchase.localCurrency),
         .receiptInfo = purchase.receiptInfo,
         .duplicateReceipt = purchase.isDuplicate,
         .screenName = purchase.gameScreen});
}

void QorvmetricsAnalyticsPlatform::LogAudioAdMissedOpportunityEvent(Text origin, Text gameScreen, AdType adType,
                                                                    Text network, Text placementId, Text reason) {
    Client().SendAudioAdMissedOpportunityEvent("audio_ad_missed",
                                               {origin, adType, network, placementId, gameScreen, reason});
}

void QorvmetricsAnalyticsPlatform::LogAudioAdCompletedSuccess(Text origin, Text gameScreen, AdType adType, Text network,
                                                              Text placementId, const AudioAdInfo& adInfo) {
    const AdInfo earned{.NetworkName = network, .Placement = placementId, .Revenue = adInfo.EstimatedRevenue};
    SendSuccess("audio_ad_success", origin, adType, gameScreen, earned);
}

void QorvmetricsAnalyticsPlatform::LogAudioAdCompletedFail(Text origin, Text /*gameScreen*/, AdType adType,
                                                           Text /*network*/, Text /*placementId*/,
                                                           AudioAdPlaybackResult result,
                                                           const AudioAdInfo& /*adInfo*/) {
    SendAdError("audio_ad_error", result, adType, origin);
}

}  // namespace od::sdk
