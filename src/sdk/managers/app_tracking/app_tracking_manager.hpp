#pragma once

#include <string>

#include "sdk/core/manager_base.hpp"

namespace od::sdk {

class DataCollectionManager;

/// Attribution: tells the tracking service what this install has earned.
class AppTrackingManager final : public ManagerBase {
public:
    explicit AppTrackingManager(DataCollectionManager& /*consent*/)
        : ManagerBase(ManagerInitializeTime::SDKInitialize, Frames(3)) {}

    void Initialize(bool /*dataSharable*/, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) override {}
    void SetCustomerUserId(const std::string& /*userId*/) {}
    int ConversionValueInt() const { return 0; }

    void TrackBannerImpressionEvent() {}
    void TrackInterstitialImpressionEvent() {}
    void TrackInterstitialClickEvent() {}
    void TrackInterstitialMissedOpportunityEvent() {}
    void TrackRewardedImpressionEvent() {}
    void TrackRewardedMissedOpportunityEvent() {}
    void TrackBannerCountEvent(int /*count*/) {}
    void TrackInterstitialCountEvent(int /*count*/) {}
    void TrackRewardedCountEvent(int /*count*/) {}
    void TrackAdRevenueEvent(const std::string& /*platformID*/, double /*revenue*/, const std::string& /*networkName*/,
                             const std::string& /*adUnitId*/, const std::string& /*placement*/,
                             const std::string& /*adType*/) {}

    Event<> OnConversionValueUpdated;
};

}  // namespace od::sdk
