#pragma once

#include "sdk/managers/ads/ad_platform_base.hpp"

namespace od::sdk {

class DummyBannerAd;
class DummyInterstitialAd;
class DummyRewardedAd;

/// Always has an advert ready. It shows test adverts when the settings say `ShowDummyAds`; otherwise every show ends at
/// once, as if it had been watched.
class DummyAdPlatform final : public AdPlatformBase {
public:
    std::string PlatformID() const override { return "Dummy"; }
    bool IsAdQualityInitialized() const override { return false; }

    void Initialize(bool dataSharable) override;
    void DataSharableChanged(bool) override {}
    void SetUserId(const std::string&) override {}
    void SetSegment(const Segment&) override {}

    void LoadBanner() override {}
    void ShowBanner() override;
    void HideBanner() override;

    void LoadInterstitial() override;
    bool IsInterstitialAvailable() const override { return true; }
    void ShowInterstitial() override;

    void LoadRewarded() override;
    bool IsRewardedAvailable() const override { return true; }
    void ShowRewarded() override;

private:
    Handle<DummyBannerAd> _banner;
    Handle<DummyInterstitialAd> _interstitial;
    Handle<DummyRewardedAd> _rewarded;
};

}  // namespace od::sdk
