/*
 * Asks one ad platform for loads and shows, and raises its events again as the manager's own,
 * adding details such as the platform's id and the place in the game. The constructor connects the
 * listeners, Initialize starts the platform, and its ready event asks for the first loads. A
 * full-screen show sets _isShowing and stores a callback and a place; the platform's closed or
 * missed-opportunity event then clears the flag and runs the callback. Failed interstitial and
 * rewarded loads are tried again after growing waits.
 */
#include "sdk/managers/ads/ad_manager.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/saturating.hpp"
#include "engine/locale/localization.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/preferences.hpp"
#include "sdk/adapters/dummy/dummy_ad_platform.hpp"
#include "sdk/core/modules/platforms.hpp"
#include "sdk/core/qorv_premium.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"
#include "sdk/managers/ads/ad_manager_save.hpp"

namespace od::sdk {
namespace {

using Unit = const std::string&;

// Doubles the wait with each failure up to a ceiling: attempt 1 gives 2 seconds, attempt 3 gives
// 8, attempt 6 and later give 64. The cap also keeps the shift within the range of an int.
int RetrySeconds(int attempt) {
    constexpr int kMostDoublings = 6;
    return 1 << std::min(attempt, kMostDoublings);
}

// `count` refers to a static field of AdManagerSave, so it must be raised before the save is asked
// for. Listeners come last and receive the new total.
void CountImpression(int& count, const Event<int>& increased) {
    count = SaturatingAdd(count, 1);
    SaveManager::SaveClassMainThread<AdManagerSave>();
    increased.Raise(count);
}

}  // namespace

void AdManagerSave::SetInitialValues() {
    const auto& preferences = Use<Preferences>();
    InterstitialCount = preferences.GetInt("InterstitialCount");
    RewardedCount = preferences.GetInt("RewardedCount");
    BannerCount = preferences.GetInt("BannerCount");
}

// Everything is listened to before Initialize can run, so a platform that reports ready from
// inside its own Initialize is still heard.
AdManager::AdManager()
    : ManagerBase(ManagerInitializeTime::SDKInitialize, Frames(1)),
      _platform(CreatePlatform<AdPlatformBase, DummyAdPlatform>(ModuleType::Ad)) {
    Listen(_platform->OnInitializeFinished, [this] { OnPlatformReady(); });
    ListenForBanners();
    ListenForInterstitials();
    ListenForRewarded();
    SDKLog::Info("Ad Manager created.", ".ctor");
}

// Defaulted here, not in the header, because AdPlatformBase is only declared there and unique_ptr
// needs the whole type to delete it.
AdManager::~AdManager() = default;

void AdManager::Initialize(bool dataSharable, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) {
    SDKLog::Info("Initializing Ad Manager.");
    _platform->Initialize(dataSharable);
}

void AdManager::OnPlatformReady() {
    // The held answer goes out before the loads, so that the first requests are already made under
    // it. The exchange empties the member, so it is delivered once.
    if (const auto held = std::exchange(_heldDataSharable, {})) _platform->DataSharableChanged(*held);
    LoadBanner();
    LoadInterstitial();
    LoadRewarded();
    OnInitializeFinished.Raise();
}

// Before the platform is ready only the latest answer is kept: true followed by false delivers
// just false from OnPlatformReady.
void AdManager::OnDataSharableChanged(bool dataSharable) {
    if (_platform->IsInitialized()) {
        _platform->DataSharableChanged(dataSharable);
    } else {
        _heldDataSharable = dataSharable;
    }
}

void AdManager::OnPauseChanged(bool paused) {
    _platform->OnPauseChanged(paused);
}

void AdManager::OnDebugDraw() {
    _platform->OnDebugDraw();
}

bool AdManager::IsDummy() const {
    return dynamic_cast<const DummyAdPlatform*>(_platform.get()) != nullptr;
}

std::string AdManager::PlatformId() const {
    return _platform->PlatformID();
}

bool AdManager::IsInitialized() const {
    return _platform->IsInitialized();
}

bool AdManager::IsAdQualityInitialized() const {
    return _platform->IsAdQualityInitialized();
}

void AdManager::SetUserId(const std::string& userId) {
    _platform->SetUserId(userId);
}

void AdManager::SetSegment(const std::map<std::string, std::string>& segment) {
    _platform->SetSegment(segment);
}

void AdManager::ShowDebugger() {
    _platform->ShowDebugger();
}

// Keeps a reference to `own`, which must live as long as the listener; the events passed in are
// members of this manager.
void AdManager::Relay(Event<std::string>& source, const UnitEvent<>& own) {
    Listen(source, [this, &own](Unit unit) { own.Raise(PlatformId(), unit); });
}

// Holds `place` by reference because the listeners are connected in the constructor, when both
// places are still empty. A copy would report empty texts for every show.
template <class... More>
void AdManager::Relay(Event<std::string, More...>& source, const ShowEvent<More...>& own, const Place& place) {
    Listen(source, [this, &own, &place](Unit unit, const More&... more) {
        own.Raise(PlatformId(), unit, place.origin, place.screen, more...);
    });
}

// Calls the ordinary load method after the wait, so its checks are made anew: an interstitial
// retry ends quietly if interstitials were disabled or the player became premium meanwhile.
Routine AdManager::LoadAfter(int seconds, void (AdManager::*load)()) {
    co_await Seconds(seconds);
    (this->*load)();
}

void AdManager::ListenForBanners() {
    Relay(_platform->OnBannerLoadRequest, OnBannerLoadRequested);
    Listen(_platform->OnBannerLoaded, [this](Unit unit, bool success) {
        if (!success) return;
        OnBannerLoaded.Raise(PlatformId(), unit);
        if (Settings::Get().IsAutoShowBanner) ShowBanner();
    });
    Listen(_platform->OnBannerShowed,
           [this](Unit unit) { OnBannerShowed.Raise(PlatformId(), unit, _bannerGameScreen); });
    Listen(_platform->OnBannerClicked,
           [this](Unit unit) { OnBannerClicked.Raise(PlatformId(), unit, _bannerGameScreen); });
    Listen(_platform->OnBannerImpression, [this](Unit unit, const AdInfo& info) {
        OnBannerImpression.Raise(PlatformId(), unit, _bannerGameScreen, info);
        CountImpression(AdManagerSave::BannerCount, OnBannerCountIncrease);
    });
}

bool AdManager::BannerEnabled() const {
    return _bannerEnabled && !QorvPremium::IsPremium();
}

bool AdManager::BannerNeedsRoom() const {
    return BannerEnabled() && (!IsDummy() || Settings::Get().ShowDummyAds);
}

void AdManager::EnableBanner() {
    _bannerEnabled = true;
    LoadBanner();
}

// The flag goes first, which works because HideBanner does not test it. From then on LoadBanner
// and ShowBanner return early.
void AdManager::DisableBanner() {
    _bannerEnabled = false;
    HideBanner();
}

void AdManager::LoadBanner() {
    if (!BannerEnabled()) return;
    SDKLog::Info("Loading banner ad.");
    _platform->LoadBanner();
}

void AdManager::ShowBanner(std::string gameScreen) {
    if (!BannerEnabled()) return;
    SDKLog::Info("Showing banner ad.");
    // Stored before the call, since the showed event may be raised inside it and its listener
    // reads this member.
    _bannerGameScreen = std::move(gameScreen);
    _platform->ShowBanner();
}

void AdManager::HideBanner() {
    SDKLog::Info("Hiding banner ad.");
    _platform->HideBanner();
}

float AdManager::GetBannerHeight() const {
    return _platform->GetBannerHeight();
}

void AdManager::ListenForInterstitials() {
    Relay(_platform->OnInterstitialLoadRequest, OnInterstitialLoadRequested);
    Relay(_platform->OnInterstitialShowed, OnInterstitialShowed, _interstitialPlace);
    Relay(_platform->OnInterstitialClicked, OnInterstitialClicked, _interstitialPlace);
    Relay(_platform->OnInterstitialImpression, OnInterstitialImpression, _interstitialPlace);
    Listen(_platform->OnInterstitialImpression,
           [this] { CountImpression(AdManagerSave::InterstitialCount, OnInterstitialCountIncrease); });
    Listen(_platform->OnInterstitialImpressionSuccess, [this](const AdInfo& info) {
        OnInterstitialImpressionSuccess.Raise(_interstitialPlace.origin, _interstitialPlace.screen, info);
    });
    Listen(_platform->OnInterstitialLoaded,
           [this](Unit unit, bool success) { OnInterstitialLoadFinished(unit, success); });
    Listen(_platform->OnInterstitialClosed, [this](Unit unit, bool shown) { OnInterstitialClosed(unit, shown); });
    Listen(_platform->OnInterstitialMissedOpportunity, [this](Unit unit) {
        // Nothing was ready, so the show is completed here without a close. The cooldown is left
        // as it was, and no new load is asked for.
        const Place place = CompleteInterstitial();
        OnInterstitialShowFailed.Raise(PlatformId(), unit, place.origin, place.screen, AdFailReason::NotReady);
    });
}

bool AdManager::InterstitialEnabled() const {
    return _interstitialEnabled && !QorvPremium::IsPremium();
}

void AdManager::EnableInterstitial() {
    _interstitialEnabled = true;
    LoadInterstitial();
}

void AdManager::LoadInterstitial() {
    if (!InterstitialEnabled()) return;
    SDKLog::Info("Loading interstitial ad.");
    _platform->LoadInterstitial();
}

void AdManager::OnInterstitialLoadFinished(Unit unit, bool success) {
    if (success) {
        _interstitialRetryAttempt = 0;
        OnInterstitialLoaded.Raise(PlatformId(), unit);
        return;
    }
    // Raised before use, so the first failure counts as attempt 1. Failures in a row wait 2, 4, 8,
    // 16, 32 and then 64 seconds; a success starts the series again.
    const int attempt = ++_interstitialRetryAttempt;
    SDKLog::Warning(
        fmt::format("Retrying interstitial load in {} seconds. Retry attempt no {}.", RetrySeconds(attempt), attempt),
        "AdPlatform_OnInterstitialLoaded");
    Start(LoadAfter(RetrySeconds(attempt), &AdManager::LoadInterstitial));
}

// Does not look at _isShowing, so ShowInterstitial can still turn down a request after this
// returned true.
bool AdManager::IsInterstitialAvailable() const {
    return InterstitialEnabled() && _cooldown.IsFinished() && _platform->IsInterstitialAvailable();
}

void AdManager::ShowInterstitial(Action onComplete, std::string adOrigin, std::string gameScreen) {
    // Kept apart from the cooldown test so that the cooldown is logged only when it alone stands
    // in the way.
    const bool isAllowed = InterstitialEnabled() && !_isShowing;
    if (!isAllowed || !_cooldown.IsFinished()) {
        if (isAllowed) _cooldown.LogNotFinished();
        if (onComplete) onComplete();
        return;
    }
    SDKLog::Info("Showing interstitial ad.");
    // All three members are set before the platform is called, because the show may end inside
    // ShowInterstitial. Readiness is not tested: a platform with nothing to show raises its
    // missed-opportunity event, which completes the request.
    _isShowing = true;
    _interstitialCompleteCallback = std::move(onComplete);
    _interstitialPlace = {std::move(adOrigin), std::move(gameScreen)};
    _platform->ShowInterstitial();
}

void AdManager::OnInterstitialClosed(Unit unit, bool shown) {
    // Restarted before the completion runs, so an interstitial requested from that callback
    // already meets the new cooldown. This also happens when the display failed.
    _cooldown.Restart();
    const Place place = CompleteInterstitial();
    if (!shown) {
        OnInterstitialShowFailed.Raise(PlatformId(), unit, place.origin, place.screen, AdFailReason::DisplayFailed);
    }
    LoadInterstitial();
}

AdManager::Place AdManager::CompleteInterstitial() {
    // The order matters. The place is copied and the flag cleared first, so the callback may start
    // another show. The exchange empties the member before the call, so that a nested show's
    // callback is not wiped and a second completion finds nothing to run.
    Place place = _interstitialPlace;
    _isShowing = false;
    if (const Action done = std::exchange(_interstitialCompleteCallback, {})) RunLogged("an advert's completion", done);
    return place;
}

void AdManager::ListenForRewarded() {
    Relay(_platform->OnRewardedLoadRequest, OnRewardedLoadRequested);
    Relay(_platform->OnRewardedShowed, OnRewardedShowed, _rewardedPlace);
    Relay(_platform->OnRewardedClicked, OnRewardedClicked, _rewardedPlace);
    Relay(_platform->OnRewardedImpression, OnRewardedImpression, _rewardedPlace);
    Listen(_platform->OnRewardedImpression,
           [this] { CountImpression(AdManagerSave::RewardedCount, OnRewardedCountIncrease); });
    Listen(_platform->OnRewardedImpressionSuccess, [this](const AdInfo& info) {
        OnRewardedImpressionSuccess.Raise(_rewardedPlace.origin, _rewardedPlace.screen, info);
    });
    Listen(_platform->OnRewardedLoaded, [this](Unit unit, bool success) { OnRewardedLoadFinished(unit, success); });
    Listen(_platform->OnRewardedClosed,
           [this](Unit unit, bool shown, bool earned) { OnRewardedClosed(unit, shown, earned); });
    Listen(_platform->OnRewardedMissedOpportunity, [this](Unit unit) {
        if (Settings::Get().ShowInfoForUnavailableRewarded)
            ShowUserMessage(Use<Localization>().Translate("Ads/NoneAvailable"));
        const Place place = CompleteRewarded(false);
        OnRewardedShowFailed.Raise(PlatformId(), unit, place.origin, place.screen, AdFailReason::NotReady);
    });
}

void AdManager::LoadRewarded() {
    SDKLog::Info("Loading rewarded ad.");
    _platform->LoadRewarded();
}

void AdManager::OnRewardedLoadFinished(Unit unit, bool success) {
    if (success) {
        _rewardedRetryAttempt = 0;
        OnRewardedLoaded.Raise(PlatformId(), unit);
    } else {
        Start(LoadAfter(RetrySeconds(++_rewardedRetryAttempt), &AdManager::LoadRewarded));
    }
}

bool AdManager::IsRewardedAvailable() const {
    return _platform->IsRewardedAvailable();
}

// Only a running full-screen advert turns this down; cooldown and premium play no part. The
// refused callback gets false at once.
void AdManager::ShowRewarded(RewardCallback callback, std::string adOrigin, std::string gameScreen) {
    if (_isShowing) {
        if (callback) callback(false);
        return;
    }
    SDKLog::Info("Showing rewarded ad.");
    _isShowing = true;
    _rewardedCompleteCallback = std::move(callback);
    _rewardedPlace = {std::move(adOrigin), std::move(gameScreen)};
    _platform->ShowRewarded();
}

// Three outcomes: not shown raises the failure event, shown with a reward restarts the
// interstitial cooldown and raises the reward event, shown without a reward does neither. The
// game's callback runs before all of these, and a new load is asked for in each case.
void AdManager::OnRewardedClosed(Unit unit, bool shown, bool earned) {
    const Place place = CompleteRewarded(earned);
    if (!shown) {
        OnRewardedShowFailed.Raise(PlatformId(), unit, place.origin, place.screen, AdFailReason::DisplayFailed);
    } else if (earned) {
        _cooldown.Restart();
        OnRewardedRewardEarned.Raise(PlatformId(), unit, place.origin, place.screen);
    }
    LoadRewarded();
}

AdManager::Place AdManager::CompleteRewarded(bool earned) {
    Place place = _rewardedPlace;
    _isShowing = false;
    if (const RewardCallback done = std::exchange(_rewardedCompleteCallback, {})) {
        RunLogged("an advert's reward callback", [&] { done(earned); });
    }
    return place;
}

}  // namespace od::sdk
