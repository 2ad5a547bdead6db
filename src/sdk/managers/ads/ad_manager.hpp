#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "sdk/core/manager_base.hpp"
#include "sdk/managers/ads/ad_cooldown.hpp"
#include "sdk/managers/ads/ad_info.hpp"

namespace od::sdk {

class AdPlatformBase;

/// Keeps a banner, an interstitial and a rewarded advert loaded, shows them, and counts their impressions. A premium
/// player is shown only rewarded adverts. One full-screen advert shows at a time; a request meanwhile is turned down.
class AdManager final : public ManagerBase {
public:
    using RewardCallback = std::function<void(bool earned)>;

    AdManager();
    ~AdManager() override;

    void Initialize(bool dataSharable, bool isFirstSession, DateTime firstSessionTime) override;
    void OnPauseChanged(bool paused) override;
    void OnDebugDraw() override;

    bool IsDummy() const;
    std::string PlatformId() const;
    bool IsInitialized() const;
    bool IsAdQualityInitialized() const;
    void SetUserId(const std::string& userId);
    void SetSegment(const std::map<std::string, std::string>& segment);
    void ShowDebugger();

    bool BannerEnabled() const;
    /// Whether showing a banner would really cover part of the screen.
    bool BannerNeedsRoom() const;
    void EnableBanner();
    void DisableBanner();
    void LoadBanner();
    void ShowBanner(std::string gameScreen = {});
    void HideBanner();
    /// Pixels from the lower edge of the screen.
    float GetBannerHeight() const;

    bool InterstitialEnabled() const;
    void EnableInterstitial();
    void DisableInterstitial() { _interstitialEnabled = false; }
    void LoadInterstitial();
    bool IsInterstitialAvailable() const;
    /// Runs `onComplete` exactly once: when the advert has closed, or at once when none is shown.
    void ShowInterstitial(Action onComplete, std::string adOrigin = {}, std::string gameScreen = {});

    // In real seconds. It starts again when an interstitial closes and when a reward is earned.
    float InterstitialCooldown() const { return _cooldown.Duration(); }
    float InterstitialCooldownLeft() const { return _cooldown.Left(); }
    bool IsInterstitialCooldownFinished() const { return _cooldown.IsFinished(); }
    void SetInterstitialCooldown(float seconds) { _cooldown.SetDuration(seconds); }
    void ResetInterstitialCooldown() { _cooldown.Restart(); }

    void LoadRewarded();
    bool IsRewardedAvailable() const;
    /// Calls `callback` exactly once.
    void ShowRewarded(RewardCallback callback, std::string adOrigin = {}, std::string gameScreen = {});

    /// Starts with the platform's id and the advert unit.
    template <class... More>
    using UnitEvent = Event<std::string, std::string, More...>;
    /// Starts with the platform's id, the advert unit, the origin and the game's screen.
    template <class... More>
    using ShowEvent = UnitEvent<std::string, std::string, More...>;

    /// The platform is ready and the first loads have been asked for.
    Event<> OnInitializeFinished;

    UnitEvent<> OnBannerLoadRequested, OnBannerLoaded;
    /// The third text is the game's screen.
    UnitEvent<std::string> OnBannerShowed, OnBannerClicked;
    UnitEvent<std::string, AdInfo> OnBannerImpression;

    UnitEvent<> OnInterstitialLoadRequested, OnInterstitialLoaded, OnRewardedLoadRequested, OnRewardedLoaded;
    ShowEvent<> OnInterstitialShowed, OnInterstitialClicked, OnRewardedShowed, OnRewardedClicked,
        OnRewardedRewardEarned;
    ShowEvent<AdFailReason> OnInterstitialShowFailed, OnRewardedShowFailed;
    ShowEvent<AdInfo> OnInterstitialImpression, OnRewardedImpression;
    /// The origin and the game's screen.
    Event<std::string, std::string, AdInfo> OnInterstitialImpressionSuccess, OnRewardedImpressionSuccess;

    /// The new total of `AdManagerSave`.
    Event<int> OnBannerCountIncrease, OnInterstitialCountIncrease, OnRewardedCountIncrease;

private:
    /// Where in the game a full-screen advert was asked for.
    struct Place {
        std::string origin;
        std::string screen;
    };

    void OnDataSharableChanged(bool dataSharable) override;
    void OnPlatformReady();
    void ListenForBanners();
    void ListenForInterstitials();
    void ListenForRewarded();
    void Relay(Event<std::string>& source, const UnitEvent<>& own);
    /// `place` is a member, read when `source` is raised.
    template <class... More>
    void Relay(Event<std::string, More...>& source, const ShowEvent<More...>& own, const Place& place);

    void OnInterstitialLoadFinished(const std::string& unit, bool success);
    void OnRewardedLoadFinished(const std::string& unit, bool success);
    void OnInterstitialClosed(const std::string& unit, bool shown);
    void OnRewardedClosed(const std::string& unit, bool shown, bool earned);
    /// Ends the show and runs its callback, which may begin another: hence the copy of this one's place.
    Place CompleteInterstitial();
    Place CompleteRewarded(bool earned);
    Routine LoadAfter(int seconds, void (AdManager::*load)());

    std::unique_ptr<AdPlatformBase> _platform;
    AdCooldown _cooldown;
    /// The player's answer, while the platform is not ready to hear it.
    std::optional<bool> _heldDataSharable;
    bool _bannerEnabled = true;
    bool _interstitialEnabled = true;
    bool _isShowing = false;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    Action _interstitialCompleteCallback;
    RewardCallback _rewardedCompleteCallback;
    std::string _bannerGameScreen;
    Place _interstitialPlace;
    Place _rewardedPlace;
};

}  // namespace od::sdk
