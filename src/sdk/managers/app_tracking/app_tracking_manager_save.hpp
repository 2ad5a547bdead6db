#pragma once

#include "sdk/core/save/save_class.hpp"

namespace od::sdk {

struct AppTrackingManagerSave {
    static inline int ShownBannerCount = 0;
    static inline int ShownInterstitialCount = 0;
    static inline int ShownRewardedCount = 0;

    OD_SAVE_CLASS("Qorvane.MarketingSDK.Core.AppTracking.AppTrackingManagerSave", Synced, ShownBannerCount,
                  ShownInterstitialCount, ShownRewardedCount);
};

}  // namespace od::sdk
