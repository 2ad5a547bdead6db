#pragma once

#include "engine/core/date_time.hpp"
#include "sdk/core/remote_config/remote_key.hpp"
#include "sdk/core/save/save_class.hpp"

namespace od {

struct PreratingPopupRemoteConfigs {
    OD_REMOTE_KEY(int, GameplayProgressLevelToShow, 1);
    OD_REMOTE_KEY(int, GameplayProgressAmountPercentage, 75);
};

struct NativeRateUsSaveData {
    /// The prompt was asked for, or declined for good.
    static inline bool isShown = false;
    static inline DateTime LastTimePreratingShown;

    OD_SAVE_CLASS("UI.Popups.NativeRateUsSaveData", Local, isShown, LastTimePreratingShown);
};

struct NativeRateUsPopup {
    /// Asks the platform for its rating prompt, once in the life of an install.
    static void Show();
};

}  // namespace od
