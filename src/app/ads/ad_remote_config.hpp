#pragma once

#include <string>

#include "app/unlocks/unlockable.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

struct AdRemoteConfig {
    static constexpr const char* kUnlockedFromTheStart = R"({"or":[{"and":[{"type":"0","count":0}]}]})";

    OD_REMOTE_KEY(bool, IsInMenuBannerAdsActive, false);
    OD_REMOTE_KEY(bool, IsInGameBannerAdsActive, true);
    OD_REMOTE_KEY_CHECKED(std::string, BannerAdsUnlockConditionsJson, UnlockConditionsToBeOrd::Check,
                          kUnlockedFromTheStart);
    /// Progress levels to gain in a session before the banner may show.
    OD_REMOTE_KEY(int, BannerUnlockLevelPerSession, 1);

    OD_REMOTE_KEY(bool, IsInterstitialAdsActive, true);
    /// -1 for no cap.
    OD_REMOTE_KEY(int, MaxDailyInterstitialCount, -1);
    OD_REMOTE_KEY_CHECKED(std::string, InterstitialAdsUnlockConditionsJson, UnlockConditionsToBeOrd::Check,
                          kUnlockedFromTheStart);
    OD_REMOTE_KEY(bool, IsFailScreenRetryInterstitialEnabled, true);
    OD_REMOTE_KEY(bool, IsFailScreenHomeInterstitialEnabled, true);
    OD_REMOTE_KEY(bool, IsWinScreenNextLevelInterstitialEnabled, true);
    OD_REMOTE_KEY(bool, IsWinScreenHomeInterstitialEnabled, true);
    OD_REMOTE_KEY(bool, IsNewFruitUnlockInterstitialEnabled, false);
    OD_REMOTE_KEY(bool, IsLevelCompleteInterstitialEnabled, false);
    /// Time in the menu before the play button may show one; -1 for never.
    OD_REMOTE_KEY(int, ShowInterstitialOnPlayButtonSeconds, -1);
    /// Seconds that the progress-level, new-piece and new-stage popups wait before they request one.
    OD_REMOTE_KEY(float, NewGameProgressLevelPopupAdDelay, 0.5f);
    OD_REMOTE_KEY(float, NewPieceUnlockedPopupAdDelay, 0.5f);
    /// In seconds.
    OD_REMOTE_KEY(float, FirstSessionWithoutAdsDuration, 120);
    OD_REMOTE_KEY(bool, PreventCooldownOnFirstInterstitial, false);

    /// What the break pays; one of no gold would be announced as "+0".
    OD_REMOTE_KEY_WITHIN(int, AdBreakGoldAmount, 1, sdk::kNoMost, 5);
    OD_REMOTE_KEY_WITHIN(int, LevelCompleteGoldAmount, 0, sdk::kNoMost, 5);

    // The offers that follow a session's interstitials.
    OD_REMOTE_KEY(bool, IsNoAdsPopupEnabled, true);
    OD_REMOTE_KEY(bool, IsLimitedOfferPopupEnabled, true);
    OD_REMOTE_KEY(bool, IsBundlePopupEnabled, false);
};

}  // namespace od
