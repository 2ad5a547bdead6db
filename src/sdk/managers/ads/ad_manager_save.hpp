/*
 * Keeps three impression totals as static fields that AdManager counts up and the save system
 * stores, starting from values in preferences.
 */
#pragma once

#include "sdk/core/save/save_class.hpp"

namespace od::sdk {

/// Impressions since the game was installed.
struct AdManagerSave {
    static inline int InterstitialCount = 0;
    static inline int RewardedCount = 0;
    static inline int BannerCount = 0;

    static void SetInitialValues();

    OD_SAVE_CLASS("Qorvane.MarketingSDK.Core.Ads.AdManagerSave", Synced, InterstitialCount, RewardedCount, BannerCount);
};

}  // namespace od::sdk
