#pragma once

#include <string>

#include "engine/scene/scope.hpp"

namespace od::sdk {

class AdManager;
class AnalyticsManager;
class AppTrackingManager;
class DataCollectionManager;
class HelpDeskManager;
class NativeAdManager;
struct AdInfo;

/// Whether this running total of interstitials, or of rewarded adverts, is reported.
bool IsVideoCountMilestone(int count);
bool IsBannerCountMilestone(int count);

/// Turns the managers' events into analytics and attribution calls. The managers must outlive it.
class EventRelays final : public Scope {
public:
    EventRelays(AnalyticsManager& analytics, AppTrackingManager& appTracking);

    void Relay(AdManager& ads);
    void Relay(NativeAdManager& nativeAds);
    void Relay(DataCollectionManager& consent);
    void Relay(HelpDeskManager& helpDesk);

    /// False for some seconds after each report, so that repeated taps on one button count once.
    bool CanTrackRewardedMissedOpportunity() const;

private:
    void RelayBanners(AdManager& ads);
    void RelayInterstitials(AdManager& ads);
    void RelayRewarded(AdManager& ads);
    void RelayCounts(AdManager& ads);
    void TrackRevenue(const std::string& platform, const AdInfo& info) const;
    void ReportConversionValue() const;

    AnalyticsManager& _analytics;
    AppTrackingManager& _appTracking;
    double _lastRewardedMissedOpportunityTime = -999;
};

}  // namespace od::sdk
