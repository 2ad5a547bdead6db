#pragma once

#include <memory>

#include "sdk/core/manager_base.hpp"
#include "sdk/managers/app_tracking/app_tracking_platform_base.hpp"

namespace od::sdk {

/// Attribution: tells the tracking service what this install has earned, and learns from it where the install and its
/// deep links came from.
class AppTrackingManager final : public ManagerBase {
public:
    AppTrackingManager();

    std::string PlatformId() const { return _platform->PlatformID(); }
    std::string AppTrackingUserId() const { return _platform->AppTrackingUserId(); }
    std::optional<AppTrackingConversionData> GetConversionData() const { return _platform->GetConversionData(); }
    const TrackingValues& DeepLinkParams() const { return _platform->DeepLinkParamsDictionary(); }
    std::string DeepLinkReferrerIdKey() const { return _platform->DeepLinkReferrerIdKey(); }

    /// Of the last deep link.
    const std::string& ReferrerId() const { return _referrerId; }
    bool IsFoundDeepLinkReferrer() const { return _isFoundDeepLinkReferrer; }
    bool IsDeferredDeepLink() const { return _isDeferredDeepLink; }

    /// What the first day's adverts were worth, at most 63. It grows only on an iPhone.
    int ConversionValueInt() const;
    bool IsConversionValueUpdatable() const;

    void Initialize(bool dataSharable, bool isFirstSession, DateTime firstSessionTime) override;
    void SetCustomerUserId(const std::string& userId) { _platform->SetCustomerUserId(userId); }
    std::string GenerateInviteLink(const std::string& source, const InviteParameters& parameters = {});

    void TrackEvent(const std::string& eventKey, const TrackingValues& parameters = {}) {
        _platform->TrackEvent(eventKey, parameters);
    }
    void TrackPurchaseRevenueEvent(const TrackedPurchase& purchase) { _platform->TrackPurchaseRevenueEvent(purchase); }
    void TrackAdRevenueEvent(TrackedAdRevenue revenue);
    void TrackInterstitialClickEvent();
    void TrackInterstitialImpressionEvent();
    void TrackInterstitialCountEvent(int count);
    void TrackInterstitialMissedOpportunityEvent();
    void TrackRewardedImpressionEvent();
    void TrackRewardedCountEvent(int count);
    void TrackRewardedMissedOpportunityEvent();
    void TrackBannerImpressionEvent();
    void TrackBannerCountEvent(int count);

    Event<> OnConversionValueUpdated;
    Event<TrackingValues> OnDeepLinkReceived;
    /// The link, its reference token, and the source that asked for it.
    Event<std::string, std::string, std::string> OnInviteLinkGenerated;

private:
    void OnDataSharableChanged(bool dataSharable) override { _platform->DataSharableChanged(dataSharable); }
    void UpdateConversionValueForImpression(int& shownCount, const std::vector<float>& factors);
    void OnPlatformDeepLink(const TrackingValues& parameters);

    std::unique_ptr<AppTrackingPlatformBase> _platform;
    /// UTC.
    DateTime _firstSessionTime;
    std::string _referrerId;
    bool _isFoundDeepLinkReferrer = false;
    bool _isDeferredDeepLink = false;
};

}  // namespace od::sdk
