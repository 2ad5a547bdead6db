#pragma once

#include <string>
#include <vector>

#include "app/saves/auto_save_data.hpp"
#include "engine/core/date_time.hpp"
#include "engine/core/enum_names.hpp"

namespace od {

OD_ENUM(DailyRewardState, None = 0, Future = 1, Current = 2, Claimed = 3);

struct WeeklyDailyRewardSaveData : AAutoSaveData<WeeklyDailyRewardSaveData> {
    static inline Auto<bool> unlocked = false;
    /// Unused, but a part of stored saves.
    static inline Auto<int> currentWeek = -1;
    static inline Auto<DateTime> lastClaimDate;
    /// One for each day.
    static inline Auto<std::vector<DailyRewardState>> rewardStates;
    /// The local date of the first day.
    static inline Auto<DateTime> dailyStartDate;

    OD_SAVE_CLASS("Game.Modules.DailyReward.Weekly.WeeklyDailyRewardSaveData", Local, unlocked, currentWeek,
                  lastClaimDate, rewardStates, dailyStartDate);
};

/// The state of the milestone on day `index`.
struct IndexedDailyRewardState {
    int index = 0;
    DailyRewardState state = DailyRewardState::None;

    static IndexedDailyRewardState Read(const Data& data) { return FromJson<IndexedDailyRewardState>(data); }
    OD_JSON_FIELDS(StoredAs("DailyRewardState", state), StoredAs("Index", index));
};

struct MonthlyDailyRewardSaveData : AAutoSaveData<MonthlyDailyRewardSaveData> {
    static inline Auto<bool> unlocked = false;
    /// Unused, but a part of stored saves.
    static inline Auto<int> currentMonth = -1;
    static inline Auto<DateTime> lastClaimDate;
    /// A list of `IndexedDailyRewardState`.
    static inline Auto<std::string> rewardStatesJson;
    /// The local date of the first day.
    static inline Auto<DateTime> dailyStartDate;

    OD_SAVE_CLASS("Game.Modules.DailyReward.Monthly.MonthlyDailyRewardSaveData", Local, unlocked, currentMonth,
                  lastClaimDate, rewardStatesJson, dailyStartDate);
};

}  // namespace od
