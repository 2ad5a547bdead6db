#pragma once

#include "app/saves/auto_save_data.hpp"
#include "engine/core/date_time.hpp"

namespace od {

struct AdSaveData : AAutoSaveData<AdSaveData> {
    static inline Auto<int> _todaysShownInterstitialCount = 0;
    /// The local day that the count belongs to.
    static inline Auto<DateTime> _interstitialCountActiveDate;

    OD_SAVE_CLASS("SDKBinding.Ads.AdSaveData", Local, _todaysShownInterstitialCount, _interstitialCountActiveDate);
};

}  // namespace od
