/*
 * Holds the rules for when interstitials and banners may appear, and passes what they allow to the
 * SDK's advert manager. An interstitial is checked at the moment of a request against the lock,
 * the remote switches, the saved daily count and a protection time. The banner is instead
 * reconsidered on events: a change of app state, progress, an unlock or the end of its protection.
 * Both controllers start locked.
 */
#include "binding/ads/ad_controllers.hpp"

#include <utility>

#include "app/ads/ad_remote_config.hpp"
#include "app/app_manager.hpp"
#include "app/haptics/haptic_helper.hpp"
#include "app/utilities/extensions.hpp"
#include "binding/ads/ad_save_data.hpp"
#include "engine/core/saturating.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/time_manager.hpp"
#include "sdk/managers/ads/ad_manager.hpp"

namespace od {
namespace {

using Config = AdRemoteConfig;

/// The remote value that switches a cap or a timer off.
constexpr int kOff = -1;
/// A protection that ends this soon after the start of the game is none.
constexpr double kEarliestProtectionEnd = 1;

// The SDK's advert manager must exist before the first call, and constructing a
// `BannerAdController` already makes one.
sdk::AdManager& Ads() {
    return *sdk::MarketingSDK::Ads();
}

// A cap of 3 refuses once three have been counted, and a cap of 0 refuses from the start.
bool IsDailyCapReached() {
    const int cap = Config::MaxDailyInterstitialCount;
    return cap != kOff && AdSaveData::_todaysShownInterstitialCount >= cap;
}

}  // namespace

bool InterstitialAdController::CheckCanShowInterstitial(InterstitialAdOrigin origin) {
    // The general conditions come first, so a `start_level` request refused here leaves the time
    // earned in the menu untouched.
    if (_isLocked || !Available() || IsDailyCapReached() || Time::Elapsed() < _protectionTimeEnd) return false;
    switch (origin) {
        case InterstitialAdOrigin::start_level: return CheckStartLevelCondition();
        case InterstitialAdOrigin::finish_fail_retry: return Config::IsFailScreenRetryInterstitialEnabled;
        case InterstitialAdOrigin::finish_fail_to_home: return Config::IsFailScreenHomeInterstitialEnabled;
        case InterstitialAdOrigin::finish_win_to_home: return Config::IsWinScreenHomeInterstitialEnabled;
        case InterstitialAdOrigin::finish_win_to_next_level: return Config::IsWinScreenNextLevelInterstitialEnabled;
        // Origins without a switch of their own, such as the level-up popup, need the general
        // conditions alone.
        default: return true;
    }
}

bool InterstitialAdController::CheckStartLevelCondition() {
    // Reading the flag clears it, so one full wait in the menu pays for one interstitial. If the
    // wait is still running it is stopped, and does not ripen during the level.
    if (std::exchange(_willShowInterOnPlayButton, false)) return true;
    _wanderInMenu.Stop();
    return false;
}

bool InterstitialAdController::CanShowLevelUpInter() {
    return CheckCanShowInterstitial(InterstitialAdOrigin::new_game_progress_level_popup_open);
}

bool InterstitialAdController::ShowInterstitial(const InterstitialAdRequest& request) {
    if (!CheckCanShowInterstitial(request.adOrigin)) {
        // A refusal completes the request at once, so that a caller waiting for the advert to end
        // can go on.
        request.OnComplete();
        return false;
    }
    HapticHelper::ReleaseHaptics();
    // The request is captured by copy because the reference may be gone by the time the SDK calls
    // back.
    Ads().ShowInterstitial([request] { request.OnComplete(); }, ToSnakeCaseString(request.adOrigin),
                           ToSnakeCaseString(request.screenId));
    return true;
}

void InterstitialAdController::SetProtectionTime(float seconds) {
    // Replaces the earlier end rather than extending it, so a shorter time can bring it forward.
    _protectionTimeEnd = Time::Elapsed() + seconds;
}

void InterstitialAdController::CountShownInterstitial() {
    // Stays at the largest int instead of overflowing.
    AdSaveData::_todaysShownInterstitialCount = SaturatingAdd(AdSaveData::_todaysShownInterstitialCount, 1);
}

void InterstitialAdController::CheckResetInterstitialCount() {
    const DateTime now = sdk::TimeManager::GetSystemTime();
    // Zero means the same day, and a negative number a clock set back. Both keep the count and its
    // date.
    if (now.DaysSince(AdSaveData::_interstitialCountActiveDate) <= 0) return;
    AdSaveData::_todaysShownInterstitialCount = 0;
    AdSaveData::_interstitialCountActiveDate = now;
}

void InterstitialAdController::OnAppStateChanged(AppState state) {
    if (state == AppState::Menu && Config::ShowInterstitialOnPlayButtonSeconds != kOff) {
        // Entering the menu starts the wait from zero again. The flag is left alone, so a wait
        // that was completed earlier still counts.
        Restart(_wanderInMenu, WanderInMenu());
    }
}

Routine InterstitialAdController::WanderInMenu() {
    co_await Seconds(Config::ShowInterstitialOnPlayButtonSeconds);
    _willShowInterOnPlayButton = true;
}

bool InterstitialAdController::Available() const {
    return Config::IsInterstitialAdsActive;
}

std::optional<UnlockConditionsToBeOrd> InterstitialAdController::UnlockConditions() const {
    return UnlockConditionsToBeOrd::FromJson(Config::InterstitialAdsUnlockConditionsJson);
}

BannerAdController::BannerAdController() {
    // The flag is already set by its initializer; the call matters for hiding a banner that may be
    // on screen.
    Lock();
    Listen<GameProgressChanged>([this](int level, int /*amount*/, float /*fraction*/) { OnProgressChanged(level); });
}

bool BannerAdController::CanShow() const {
    return !_isLocked && Available() && _isShowBannerLevelReached && !IsProtecting();
}

bool BannerAdController::IsProtecting() const {
    return Time::Elapsed() < _protectionTimeEnd;
}

void BannerAdController::ShowBannerByAppState(AppState state) const {
    // Leaves the banner as it is when it may not show, so `Lock` and `SetProtectionTime` have to
    // hide it themselves.
    if (!CanShow()) return;
    const bool isWanted = (state == AppState::Gameplay && Config::IsInGameBannerAdsActive) ||
                          (state == AppState::Menu && Config::IsInMenuBannerAdsActive);
    if (isWanted) {
        // Reports count the banner under the menu in a level too.
        Ads().ShowBanner(ToSnakeCaseString(ScreenId::MenuWindow));
    } else {
        Ads().HideBanner();
    }
}

void BannerAdController::OnProgressChanged(int progressLevel) {
    // The level is reached once and stays reached, even if the threshold is raised afterwards.
    if (_isShowBannerLevelReached || progressLevel < _showBannerProgressionLevel) return;
    _isShowBannerLevelReached = true;
    if (CanShow()) Ads().ShowBanner(ToSnakeCaseString(ScreenId::GameplayWindow));
}

void BannerAdController::SetProtectionTime(float seconds) {
    _protectionTimeEnd = Time::Elapsed() + seconds;
    // The test is on the end time, not the length. Zero seconds set 0.4 seconds into the game
    // returns here, while zero set at 3 seconds hides the banner and lets `Protect` bring it back.
    if (_protectionTimeEnd < kEarliestProtectionEnd) return;
    Ads().HideBanner();
    Restart(_protect, Protect());
}

Routine BannerAdController::Protect() {
    // `IsProtecting` reads the current end time, so the wait follows a later change to it.
    co_await Until([this] { return !IsProtecting(); });
    ShowBannerByAppState(AppManager::Instance()->CurrentAppState());
}

bool BannerAdController::Available() const {
    return Config::IsInMenuBannerAdsActive || Config::IsInGameBannerAdsActive;
}

std::optional<UnlockConditionsToBeOrd> BannerAdController::UnlockConditions() const {
    return UnlockConditionsToBeOrd::FromJson(Config::BannerAdsUnlockConditionsJson);
}

void BannerAdController::Unlock() {
    _isLocked = false;
    // The flag must be cleared first, because `CanShow` reads it.
    ShowBannerByAppState(AppManager::Instance()->CurrentAppState());
}

void BannerAdController::Lock() {
    _isLocked = true;
    Ads().HideBanner();
}

}  // namespace od
