#pragma once

#include <optional>
#include <string>

#include "sdk/managers/ads/ad_platform_base.hpp"
#include "services/ad_mediation/ad_mediation.hpp"

namespace od::sdk {

/// Adverts from the mediation service. It also tells the ad-quality companion what every impression earned, and the
/// maker's endpoint of those that filled the screen.
class IronSourceAdPlatform final : public AdPlatformBase {
public:
    IronSourceAdPlatform();

    std::string PlatformID() const override { return "IronSource"; }
    bool IsAdQualityInitialized() const override { return _isAdQualityInitialized; }

    /// Without an app key the platform never becomes ready.
    void Initialize(bool dataSharable) override;
    void DataSharableChanged(bool dataSharable) override { _mediation.SetConsent(dataSharable); }
    void SetUserId(const std::string& id) override;
    void SetSegment(const Segment& segment) override;
    void OnPauseChanged(bool paused) override { _mediation.SetPaused(paused); }
    void ShowDebugger() override;

    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;

    void LoadInterstitial() override;
    bool IsInterstitialAvailable() const override { return _mediation.IsInterstitialReady(); }
    void ShowInterstitial() override;

    void LoadRewarded() override;
    bool IsRewardedAvailable() const override { return _rewardedReady; }
    void ShowRewarded() override;

private:
    void ListenForBanners();
    void ListenForInterstitials();
    void ListenForRewarded();
    void InitializeAdQuality(const std::string& appKey);
    void OnImpressionDataReady(const std::optional<services::ImpressionData>& record);
    void OnImpressionSuccess(const services::ImpressionData& record);

    services::AdMediation& _mediation;
    services::BannerEdge _bannerPosition;
    std::string _userId;
    bool _isAdQualityInitialized = false;
    /// Loaded and not yet opened.
    bool _rewardedReady = false;
};

}  // namespace od::sdk
