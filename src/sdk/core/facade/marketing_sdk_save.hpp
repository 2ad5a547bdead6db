#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.hpp"
#include "sdk/core/save/save_class.hpp"

namespace od::sdk {

struct MarketingSDKSave {
    /// UTC.
    static inline DateTime FirstSessionDateTime;
    /// The same moment as the digits yyMMddHHmm.
    static inline std::int64_t FirstSessionTime = 0;
    /// The first session has been recorded.
    static inline bool FirstSessionFlagData = false;
    /// As last reported to analytics.
    static inline std::string LastExperimentID;

    static void SetInitialValues();

    OD_SAVE_CLASS("Qorvane.MarketingSDK.Core.MarketingSDKSave", Synced, FirstSessionDateTime, FirstSessionTime,
                  FirstSessionFlagData, LastExperimentID);
};

}  // namespace od::sdk
