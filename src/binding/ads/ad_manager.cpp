/*
 * Connects the game's advert signals and the SDK's advert events to the interstitial and banner
 * controllers. `OnCreate` subscribes, `OnRemoteConfigLoaded` applies the first-session protection
 * and hands both controllers over as unlockables, and `Initialize` settles the offers and the
 * short first cooldown. An interstitial that was shown comes back through `OnInterstitialShowed`,
 * which updates the day's and the session's counts, returns to the remote cooldown and may open an
 * offer.
 */
#include "binding/ads/ad_manager.hpp"

#include "app/ads/ad_remote_config.hpp"
#include "app/app_manager.hpp"
#include "app/haptics/haptic_helper.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/ad_signals.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "app/utilities/extensions.hpp"
#include "engine/core/saturating.hpp"
#include "features/limited_offer/limited_offer_manager.hpp"
#include "features/no_ads/no_ads_manager.hpp"
#include "sdk/core/facade/marketing_sdk_remote_configs.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/qorv_premium.hpp"
#include "sdk/managers/ads/ad_manager.hpp"

namespace od {
namespace {

// The SDK sets the remote cooldown when loading completes; these come after it, and the second overrides the first.
constexpr double kProtectionDelay = 0.5;
constexpr double kShortCooldownDelay = 0.6;
constexpr float kShortCooldown = 1;

// Which interstitial of a session each offer follows.
constexpr int kLimitedOfferInterstitial = 2;
constexpr int kNoAdsOfferInterstitial = 5;

sdk::AdManager& Ads() {
    return *sdk::MarketingSDK::Ads();
}

// Ends the effect of a special cooldown set by `SetCooldownAfter`, once an advert has been shown.
void UseRemoteCooldown() {
    Ads().SetInterstitialCooldown(static_cast<float>(sdk::MarketingSDKRemoteConfigs::InterstitialCooldown));
}

void TryLimitedOffer() {
    // `Find` can come back null, in which case there is no offer to make.
    const auto* offer = AppManager::Instance()->Find<LimitedOfferManager>();
    if (AdRemoteConfig::IsLimitedOfferPopupEnabled && offer && offer->Purchasable()) Send<OpenLimitedOfferPopup>();
}

void TryNoAdsOffer() {
    const auto* offer = AppManager::Instance()->Find<NoAdsManager>();
    // The no-ads offer also waits until its store data has been fetched.
    if (AdRemoteConfig::IsNoAdsPopupEnabled && offer && offer->Purchasable() && offer->DidIAPFetch()) {
        Send<OpenNoAdsPopup>();
    }
}

}  // namespace

void AdManager::ResetInterstitialCooldown() {
    Ads().ResetInterstitialCooldown();
}

void AdManager::OnCreate() {
    ListenForRequests();
    Listen<AppStateChanged>([this](AppState /*before*/, AppState state) {
        _bannerAdController.ShowBannerByAppState(state);
        _interstitialAdController.OnAppStateChanged(state);
    });
    Listen<RemoteConfigFetched>([this] {
        // Counted from the player's level when the config arrives: level 12 with a remote value of
        // 3 gives 15. Saturating keeps a huge remote value from wrapping to a negative level,
        // which would be reached at once.
        _bannerAdController.SetupBannerAppearLevel(
            SaturatingAdd(GlobalSaveData::ProgressLevel.AmountAsInt(), AdRemoteConfig::BannerUnlockLevelPerSession));
    });

    // A new day can begin before launch, while the game runs or while it is in the background,
    // hence the check here, at midnight and on regaining focus.
    _interstitialAdController.CheckResetInterstitialCount();
    Listen<Midnight>([this] { _interstitialAdController.CheckResetInterstitialCount(); });
    Listen(sdk::MarketingSDK::OnApplicationPreFocus, [this](bool focused) {
        if (focused) _interstitialAdController.CheckResetInterstitialCount();
    });

    Listen(Ads().OnInterstitialShowed, [this] { OnInterstitialShowed(); });
    Listen(Ads().OnRewardedShowed, [] {
        HapticHelper::BindHaptics();
        // A rewarded advert also puts the remote cooldown in place of the first-session or short
        // one.
        UseRemoteCooldown();
    });
}

void AdManager::ListenForRequests() {
    Listen<RequestPotentialInterstitialAd>(
        [this](const InterstitialAdRequest& request) { _interstitialAdController.ShowInterstitial(request); });
    Listen<InterstitialAdCompleted>([] { HapticHelper::BindHaptics(); });
    Listen<RequestRewardedAd>([](const RewardedAdRequest& request) {
        HapticHelper::ReleaseHaptics();
        Ads().ShowRewarded(request.callback, EnumName(request.adOrigin), ToSnakeCaseString(request.screenId));
    });
    Listen<CheckPotentialLevelUpInterstitialAd>([this](const std::function<void(bool)>& answer) {
        // Calling an empty `std::function` would throw.
        if (answer) answer(_interstitialAdController.CanShowLevelUpInter());
    });
    Listen<RequestInterstitialCooldownReset>([] { ResetInterstitialCooldown(); });
}

void AdManager::OnRemoteConfigLoaded() {
    const float protection = sdk::MarketingSDK::IsFirstSession() ? AdRemoteConfig::FirstSessionWithoutAdsDuration : 0;
    // Interstitials are held back through the SDK's cooldown: a protection of 120 becomes a
    // cooldown of 120 seconds. The banner has no cooldown there and gets its own protection time.
    if (protection > 0) Start(SetCooldownAfter(kProtectionDelay, protection));
    _bannerAdController.SetProtectionTime(protection);
    // Plain pointers to members, so whoever keeps them depends on this manager staying alive.
    Send<AddUnlockable>(&_interstitialAdController);
    Send<AddUnlockable>(&_bannerAdController);
}

void AdManager::Initialize() {
    // Read once here, so a purchase made later in the session does not change it.
    _shouldRequestOffers = !sdk::QorvPremium::IsPremium();
    if (AdRemoteConfig::PreventCooldownOnFirstInterstitial)
        Start(SetCooldownAfter(kShortCooldownDelay, kShortCooldown));
}

Routine AdManager::SetCooldownAfter(double realSeconds, float cooldown) {
    // Real time, so that pausing or slowing the game does not stretch the delay.
    co_await RealSeconds(realSeconds);
    Ads().SetInterstitialCooldown(cooldown);
}

void AdManager::OnInterstitialShowed() {
    _interstitialAdController.CountShownInterstitial();
    UseRemoteCooldown();
    ++_sessionInterCount;
    if (!_shouldRequestOffers) return;
    // An exact match gives each offer one chance per session. If it cannot be bought at the second
    // interstitial, the third does not try again.
    if (_sessionInterCount == kLimitedOfferInterstitial) TryLimitedOffer();
    if (_sessionInterCount == kNoAdsOfferInterstitial) TryNoAdsOffer();
}

}  // namespace od
