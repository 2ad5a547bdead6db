#pragma once

#include <string>

#include "app/unlocks/unlockable.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

// The two lists have the form of those in assets/data/daily_rewards/, which stand while a key is empty.

struct WeeklyDailyRewardRemoteConfig {
    OD_REMOTE_KEY_CHECKED(std::string, WeeklyDailyRewardUnlockConditionsJson, UnlockConditionsToBeOrd::Check,
                          R"({"or":[{"and":[{"type":"0","count":0}]},{"and":[{"type":"1","count":0}]}]})");
    OD_REMOTE_KEY(bool, WeeklyDailyRewardAvailable, false);
    OD_REMOTE_KEY(std::string, WeeklyDailyRewardDataJson, "");
    /// The calendar opens by itself once a day.
    OD_REMOTE_KEY(bool, IsDailyGiftFirstSessionPopup, true);
};

struct MonthlyDailyRewardRemoteConfig {
    OD_REMOTE_KEY_CHECKED(std::string, MonthlyDailyRewardUnlockConditionsJson, UnlockConditionsToBeOrd::Check,
                          R"({"or":[{"and":[{"type":"0","count":35}]},{"and":[{"type":"1","count":70}]}]})");
    OD_REMOTE_KEY(bool, MonthlyDailyRewardAvailable, false);
    OD_REMOTE_KEY(std::string, MonthlyDailyRewardDataJson, "");
};

}  // namespace od
