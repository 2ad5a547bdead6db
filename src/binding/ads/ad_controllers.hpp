#pragma once

#include <optional>

#include "app/ads/ad_requests.hpp"
#include "app/signals/app_signals.hpp"
#include "app/unlocks/unlockable.hpp"
#include "engine/scene/scope.hpp"

namespace od {

/// Decides whether an interstitial may be offered to the SDK, which then applies its own cooldown.
class InterstitialAdController final : public Scope, public IUnlockable {
public:
    /// Asking about `start_level` uses up, or else cancels, the time that the player has spent in the menu.
    bool CheckCanShowInterstitial(InterstitialAdOrigin origin);
    bool CanShowLevelUpInter();
    /// Completes the request in any case; false when the gate refused it.
    bool ShowInterstitial(const InterstitialAdRequest& request);
    /// Refuses all for this many seconds of game time.
    void SetProtectionTime(float seconds);

    void CountShownInterstitial();
    /// Starts the day's count afresh when a new day has begun.
    void CheckResetInterstitialCount();
    void OnAppStateChanged(AppState state);

    bool Locked() const override { return _isLocked; }
    bool Available() const override;
    std::optional<UnlockConditionsToBeOrd> UnlockConditions() const override;
    void Unlock() override { _isLocked = false; }
    void Lock() override { _isLocked = true; }

private:
    bool CheckStartLevelCondition();
    Routine WanderInMenu();

    bool _isLocked = true;
    bool _willShowInterOnPlayButton = false;
    double _protectionTimeEnd = 0;
    RoutineHandle _wanderInMenu;
};

/// Shows the banner once it is unlocked, the session has made enough progress and the protection time is over.
class BannerAdController final : public Scope, public IUnlockable {
public:
    BannerAdController();

    bool CanShow() const;
    bool IsProtecting() const;
    /// Does nothing while it cannot show.
    void ShowBannerByAppState(AppState state) const;
    /// Hides it for this many seconds of game time.
    void SetProtectionTime(float seconds);
    /// The progress level at which it may first show in this session.
    void SetupBannerAppearLevel(int level) { _showBannerProgressionLevel = level; }

    bool Locked() const override { return _isLocked; }
    bool Available() const override;
    std::optional<UnlockConditionsToBeOrd> UnlockConditions() const override;
    void Unlock() override;
    void Lock() override;

private:
    void OnProgressChanged(int progressLevel);
    Routine Protect();

    bool _isLocked = true;
    bool _isShowBannerLevelReached = false;
    int _showBannerProgressionLevel = 0;
    double _protectionTimeEnd = 0;
    RoutineHandle _protect;
};

}  // namespace od
