#pragma once

#include "sdk/adapters/named_events_platform.hpp"

namespace od::sdk {

/// Besides the named events, reports advert revenue and purchases under Firebase's own names.
class FirebaseAnalyticsPlatform final : public NamedEventsPlatform {
public:
    AnalyticPlatform PlatformID() const override { return AnalyticPlatform::Firebase; }
    /// The installation id.
    std::string UserId() const override;

    void Initialize(bool dataSharable) override;
    void DataSharableChanged(bool dataSharable) override;
    void SetUserId(Text userId) override;
    void SetUserProperty(Text name, Text value) override;

    void LogGenericEvent(Text key) override;
    void LogGenericEventWithValue(Text key, float value, const AnalyticsParameters& parameters) override;
    void LogGenericEventWithParams(Text key, const AnalyticsParameters& parameters) override;

    void LogBannerAdImpressionEvent(Text adPlatformID, Text adUnitID, Text gameScreen, const AdInfo& adInfo) override;
    void LogInterstitialAdImpressionEvent(Text adPlatformID, Text adUnitID, Text origin, Text gameScreen,
                                          const AdInfo& adInfo) override;
    void LogInterstitialAdImpressionSuccessEvent(Text origin, Text gameScreen, const AdInfo& adInfo) override;
    void LogRewardedAdImpressionEvent(Text adPlatformID, Text adUnitID, Text origin, Text gameScreen,
                                      const AdInfo& adInfo) override;
    void LogRewardedAdImpressionSuccessEvent(Text origin, Text gameScreen, const AdInfo& adInfo) override;
    void LogPurchaseEvent(const AnalyticsPurchase& purchase) override;

private:
    void LogAdImpressionEvent(const AdInfo& adInfo);

    bool _dataSharable = false;
};

}  // namespace od::sdk
