#pragma once

#include <algorithm>

#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

struct PlayerHealthRemoteConfigs {
    OD_REMOTE_KEY(int, MaxPlayerHealth, 5);
    OD_REMOTE_KEY(int, PlayerHealthCooldownInSeconds, 1);
    /// The price in gold of a full refill.
    OD_REMOTE_KEY(int, PlayerHealthRefillCost, 300);

    // The keys, held to values that make sense.
    static int Cap() { return std::max(MaxPlayerHealth, 0); }
    static int CooldownSeconds() { return std::max(PlayerHealthCooldownInSeconds, 1); }
};

}  // namespace od
