#pragma once

#include "app/saves/auto_save_data.hpp"
#include "engine/core/date_time.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

struct NativeRateUsRemoteConfigs {
    OD_REMOTE_KEY(int, StoreRatingTriggerIntervalHours, 168);
};

struct PreratingPopupRemoteConfigs {
    OD_REMOTE_KEY(int, GameplayProgressLevelToShow, 1);
    OD_REMOTE_KEY(int, GameplayProgressAmountPercentage, 75);
    /// The fewest stars that lead on to the store's prompt.
    OD_REMOTE_KEY(int, MinStoreRatingStar, 5);
    /// Not read.
    OD_REMOTE_KEY(int, MinAskFeedbackStar, 3);
};

struct NativeRateUsSaveData : AAutoSaveData<NativeRateUsSaveData> {
    /// The prompt was asked for, or declined for good.
    static inline Auto<bool> isShown = false;
    static inline Auto<DateTime> LastTimePreratingShown;

    OD_SAVE_CLASS("UI.Popups.NativeRateUsSaveData", Local, isShown, LastTimePreratingShown);
};

struct NativeRateUsPopup {
    /// Asks the platform for its rating prompt, once in the life of an install.
    static void Show();
    /// Ends the requests for good.
    static void DontRate();
    static bool CanShow() { return !NativeRateUsSaveData::isShown && HasIntervalPassed(); }
    /// Since the game last asked for stars.
    static bool HasIntervalPassed();
};

}  // namespace od
