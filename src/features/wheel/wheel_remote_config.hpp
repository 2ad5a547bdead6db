#pragma once

#include <string>

#include "app/unlocks/unlockable.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

struct WheelRemoteConfig {
    OD_REMOTE_KEY_CHECKED(std::string, WheelUnlockConditionsJson, UnlockConditionsToBeOrd::Check,
                          R"({"or":[{"and":[{"type":"0","count":3}]}]})");
    /// Switching it off does not lock a wheel that is unlocked.
    OD_REMOTE_KEY(bool, WheelAvailable, false);
    OD_REMOTE_KEY_WITHIN(float, FreeWheelSpinHours, 0, 31 * 24, 24.0f);  // a month at most
    OD_REMOTE_KEY(bool, WheelShowTimerInMenu, true);
    OD_REMOTE_KEY_WITHIN(int, RvWheelMaxSpinCount, 0, sdk::kNoMost, 5);
    // Lists like those of assets/data/wheel/WheelDefault.json, which stand while a key is empty.
    OD_REMOTE_KEY(std::string, WheelFreeRewardsListJson, "");
    OD_REMOTE_KEY(std::string, WheelRvRewardsListJson, "");
};

}  // namespace od
