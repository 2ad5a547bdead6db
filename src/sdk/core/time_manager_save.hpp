#pragma once

#include <string>

#include "sdk/core/save/save_class.hpp"

namespace od::sdk {

struct TimeManagerSave {
    /// UTC Unix seconds in decimal.
    static inline std::string FirstOpenUnixSeconds;
    /// A local date's binary form in decimal.
    static inline std::string GameLeaveTime;

    static void SetInitialValues();

    OD_SAVE_CLASS("Core.Utilities.TimeManagerSave", Synced, FirstOpenUnixSeconds, GameLeaveTime);
};

}  // namespace od::sdk
