#pragma once

#include <optional>

#include "app/saves/auto_save_data.hpp"
#include "features/wheel/wheel_piece_save_item.hpp"
#include "sdk/core/time_manager.hpp"

namespace od {

struct WheelSaveData : AAutoSaveData<WheelSaveData> {
    static inline Auto<bool> unlocked = false;
    /// Local time.
    static inline Auto<DateTime> lastFreeSpinDate;
    // The current wheels' positions in their lists.
    static inline Auto<int> freeSpinClaimIndex = 0;
    static inline Auto<int> rvSpinClaimIndex = 0;
    /// Advert spins since a free spin was last due; midnight does not reset it.
    static inline Auto<int> todaysRvSpinCount = 0;
    static inline Auto<std::optional<WheelRewardSaveItem>> currentFreeReward;
    static inline Auto<std::optional<WheelRewardSaveItem>> currentRvReward;

    static void SetInitialValues() { lastFreeSpinDate.Quietly() = sdk::TimeManager::GetSystemTime().AddDays(-1); }

    OD_SAVE_CLASS("Game.Modules.Wheel.WheelSaveData", Local, unlocked, lastFreeSpinDate, freeSpinClaimIndex,
                  rvSpinClaimIndex, StoredAs("_todaysRvSpinCount", todaysRvSpinCount),
                  StoredAs("_currentFreeReward", currentFreeReward), StoredAs("_currentRvReward", currentRvReward));
};

}  // namespace od
