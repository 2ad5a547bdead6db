/*
 * Holds the conversion value and advert counts as static fields, one set for the whole program.
 */
#pragma once

#include "sdk/core/save/save_class.hpp"

namespace od::sdk {

struct AppTrackingManagerSave {
    // Kept unrounded so that fractions add up: three times 0.4 is reported as 1.
    static inline float ConversionValue = 0;
    static inline int ShownBannerCount = 0;
    static inline int ShownInterstitialCount = 0;
    static inline int ShownRewardedCount = 0;

    static void SetInitialValues();
    OD_SAVE_CLASS("Qorvane.MarketingSDK.Core.AppTracking.AppTrackingManagerSave", Synced, ConversionValue,
                  ShownBannerCount, ShownInterstitialCount, ShownRewardedCount);
};

}  // namespace od::sdk
