/*
 * Declares the AppsFlyer side of app tracking: a handler that splits the service's single answer
 * event by kind, and the platform that owns this handler and listens to it. Most advert events are
 * one-line overrides that pass a fixed or counted token to TrackAdEvent, which logs it and goes on
 * to TrackEvent. Revenue, purchases and deep links need more work and have methods of their own.
 */
#pragma once

#include <memory>

#include "sdk/managers/app_tracking/app_tracking_platform_base.hpp"
#include "services/attribution/attribution.hpp"

namespace od::sdk {

/// Logs the service's answers and raises one event for each kind.
class AppsflyerEventHandler final : public Scope {
public:
    // Starts listening at once; the events below carry the answer's text unchanged, whether it is
    // JSON or an error.
    explicit AppsflyerEventHandler(services::Attribution& service);

    Event<std::string> OnConversionDataSuccess, OnConversionDataFail;
    Event<std::string> OnAppOpenAttribution, OnAppOpenAttributionFailure;
    Event<std::string> OnInviteLinkGenerated, OnInviteLinkGeneratedFailure, OnOpenStoreLinkGenerated;
};

/// Attribution through AppsFlyer. Until it is initialised, which takes its key and app id, every event is dropped.
class AppsflyerAppTrackingPlatform final : public AppTrackingPlatformBase {
public:
    AppsflyerAppTrackingPlatform();

    std::string PlatformID() const override { return "Appsflyer"; }
    std::string AppTrackingUserId() const override { return _service.InstallId(); }
    std::string DeferredIdKey() const override { return "is_deferred"; }
    // GenerateInviteLink writes the inviter's id under this key and refuses it as a caller's
    // parameter.
    std::string DeepLinkReferrerIdKey() const override { return "deep_link_sub10"; }
    std::optional<AppTrackingConversionData> GetConversionData() override;

    void Initialize(bool dataSharable) override;
    // The meaning is inverted: data that may be shared (true) turns anonymising off. This goes to
    // the service even before Initialize.
    void DataSharableChanged(bool dataSharable) override { _service.AnonymizeUser(!dataSharable); }
    void SetCustomerUserId(const std::string& userId) override { _service.SetCustomerUserId(userId); }
    InviteLink GenerateInviteLink(const InviteParameters& parameters) override;

    void TrackInterstitialClickEvent() override { TrackAdEvent("interstitial click", "qv_inter_click"); }
    void TrackInterstitialImpressionEvent() override { TrackAdEvent("interstitial impression", "qv_inter_imp"); }
    void TrackInterstitialFifthEvent(int count) override {
        // The count becomes part of the token, so a count of 5 sends "interstitial_count_5".
        // Nothing here checks that it is a multiple of five.
        TrackAdEvent("interstitial fifth impression", "interstitial_count_" + std::to_string(count));
    }
    void TrackInterstitialMissedOpportunityEvent() override {
        TrackAdEvent("interstitial missed opportunity", "qv_inter_miss_opp");
    }
    void TrackRewardedImpressionEvent() override { TrackAdEvent("rewarded impression", "qv_rew_imp"); }
    void TrackRewardedFifthEvent(int count) override {
        TrackAdEvent("rewarded fifth impression", "rewarded_count_" + std::to_string(count));
    }
    void TrackRewardedMissedOpportunityEvent() override {
        TrackAdEvent("rewarded missed opportunity", "qv_rew_miss_opp");
    }
    void TrackBannerImpressionEvent() override;
    void TrackBannerFifteenthEvent(int count) override {
        TrackAdEvent("banner fifteenth impression", "banner_count_" + std::to_string(count));
    }
    void TrackEvent(const std::string& eventToken, const TrackingValues& parameters) override;
    /// Throws `std::invalid_argument` for an advert platform that the service has no name for.
    void TrackAdRevenueEvent(const TrackedAdRevenue& revenue) override;
    void TrackPurchaseRevenueEvent(const TrackedPurchase& purchase) override;
    void UpdateConversionValue(int value) override;

private:
    // The default tag is evaluated at the call, so the log shows the name of the calling method,
    // such as TrackRewardedImpressionEvent, and not TrackAdEvent.
    void TrackAdEvent(std::string_view what, const std::string& token, std::string_view tag = __builtin_FUNCTION());
    void ListenToService();
    void OnConversionData(const std::string& json);
    void OnDeepLink(const services::DeepLinkResult& result);
    void SendAdRevenueAsEvent(const TrackedAdRevenue& revenue, services::MediationNetwork mediation);
    void SendAdRevenueToCompanion(const TrackedAdRevenue& revenue, services::MediationNetwork mediation);

    services::Attribution& _service;
    // Empty until Initialize has passed its checks, since ListenToService creates it.
    std::unique_ptr<AppsflyerEventHandler> _handler;
    // Holds the last answer that could be read, and stays empty until the first one arrives.
    std::optional<AppTrackingConversionData> _conversionData;
    /// Keeps the conversion data from announcing the same link again.
    bool _deferredDeepLinkProcessed = false;
};

}  // namespace od::sdk
