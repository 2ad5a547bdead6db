/*
 * Takes the place of an app tracking service and sends nothing: the tracking and revenue calls
 * have empty bodies, the ids are empty texts and there is no conversion data. Code that asks for
 * an id or for conversion data must therefore cope with an empty answer. Only the invite link has
 * content, and it comes from the settings.
 */
#pragma once

#include "sdk/core/settings.hpp"
#include "sdk/managers/app_tracking/app_tracking_platform_base.hpp"

namespace od::sdk {

class DummyAppTrackingPlatform final : public AppTrackingPlatformBase {
public:
    std::string PlatformID() const override { return "Dummy"; }
    std::string AppTrackingUserId() const override { return {}; }
    std::string DeferredIdKey() const override { return {}; }
    std::string DeepLinkReferrerIdKey() const override { return {}; }
    std::optional<AppTrackingConversionData> GetConversionData() override { return std::nullopt; }
    InviteLink GenerateInviteLink(const InviteParameters& /*parameters*/) override {
        // The template is returned as it stands in the settings. The parameters are not worked
        // into it, so two invites with different parameters get the same link.
        return {Settings::Get().InviteLinkTemplate, {}};
    }

    void Initialize(bool /*dataSharable*/) override {}
    void DataSharableChanged(bool /*dataSharable*/) override {}
    void SetCustomerUserId(const std::string& /*userId*/) override {}
    void TrackInterstitialClickEvent() override {}
    void TrackInterstitialImpressionEvent() override {}
    void TrackInterstitialFifthEvent(int /*count*/) override {}
    void TrackInterstitialMissedOpportunityEvent() override {}
    void TrackRewardedImpressionEvent() override {}
    void TrackRewardedFifthEvent(int /*count*/) override {}
    void TrackRewardedMissedOpportunityEvent() override {}
    void TrackBannerImpressionEvent() override {}
    void TrackBannerFifteenthEvent(int /*count*/) override {}
    void TrackEvent(const std::string& /*eventKey*/, const TrackingValues& /*parameters*/) override {}
    void TrackAdRevenueEvent(const TrackedAdRevenue& /*revenue*/) override {}
    void TrackPurchaseRevenueEvent(const TrackedPurchase& /*purchase*/) override {}
    void UpdateConversionValue(int /*value*/) override {}
};

}  // namespace od::sdk
