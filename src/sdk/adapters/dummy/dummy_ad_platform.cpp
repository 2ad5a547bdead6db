/*
 * Answers advert requests at once with made-up unit ids, raising the same kinds of events a caller
 * would wait for from an advert network. Initialize decides whether test screens exist, and each
 * show then follows from that: with a screen the closing event waits for the screen's callback,
 * without one it is raised before the show call returns.
 */
#include "sdk/adapters/dummy/dummy_ad_platform.hpp"

#include "sdk/core/settings.hpp"
#include "sdk/managers/screens/dummy_ads.hpp"
#include "sdk/managers/screens/screen_templates.hpp"

namespace od::sdk {
namespace {

constexpr const char* kBannerAdUnitID = "DummyBanner";
constexpr const char* kInterstitialAdUnitID = "DummyInterstitial";
constexpr const char* kRewardedAdUnitID = "DummyRewarded";
constexpr float kTestBannerHeight = 150;

}  // namespace

// ShowDummyAds is read only here. If it is off the three handles stay empty, and the show methods
// take their branch without a screen.
void DummyAdPlatform::Initialize(bool /*dataSharable*/) {
    if (Settings::Get().ShowDummyAds) {
        _banner = AddScreen<DummyBannerAd>("DummyBannerAd");
        _interstitial = AddScreen<DummyInterstitialAd>("DummyInterstitialAd");
        _rewarded = AddScreen<DummyRewardedAd>("DummyRewardedAd");
    }
    InitializeFinished();
}

void DummyAdPlatform::ShowBanner() {
    OnBannerShowed.Raise(kBannerAdUnitID);
    if (_banner) _banner->ShowAd(kTestBannerHeight);
}

void DummyAdPlatform::HideBanner() {
    if (_banner) _banner->HideAd();
}

void DummyAdPlatform::LoadInterstitial() {
    OnInterstitialLoaded.Raise(kInterstitialAdUnitID, true);
}

void DummyAdPlatform::ShowInterstitial() {
    OnInterstitialShowed.Raise(kInterstitialAdUnitID);
    const auto finish = [this] { OnInterstitialClosed.Raise(kInterstitialAdUnitID, true); };
    if (_interstitial) {
        _interstitial->ShowAd(Guard(finish));
    } else {
        finish();
    }
}

void DummyAdPlatform::LoadRewarded() {
    OnRewardedLoaded.Raise(kRewardedAdUnitID, true);
}

void DummyAdPlatform::ShowRewarded() {
    RewardedShowStarted();
    OnRewardedShowed.Raise(kRewardedAdUnitID);
    // A rewarded show carries two results: the fixed true and whether the reward was earned.
    // Without a screen earned is true, so the reward is granted immediately.
    const auto finish = [this](bool earned) { RewardedShowFinished(kRewardedAdUnitID, true, earned); };
    if (_rewarded) {
        _rewarded->ShowAd(Guard(finish));
    } else {
        finish(true);
    }
}

}  // namespace od::sdk
