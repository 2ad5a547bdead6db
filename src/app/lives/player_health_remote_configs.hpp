#pragma once

#include <algorithm>

#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

struct PlayerHealthRemoteConfigs {
    // A new player starts with no lives unless there is room for one, and a life that takes longer than a day to come
    // back leaves a player who has lost them all with nothing to play.
    static constexpr int kMostLives = 100;
    static constexpr int kLongestCooldown = 24 * 3600;

    OD_REMOTE_KEY_WITHIN(int, MaxPlayerHealth, 1, kMostLives, 5);
    OD_REMOTE_KEY_WITHIN(int, PlayerHealthCooldownInSeconds, 1, kLongestCooldown, 1);
    /// The price in gold of a full refill.
    OD_REMOTE_KEY_WITHIN(int, PlayerHealthRefillCost, 0, sdk::kNoMost, 300);

    // The keys, held to values that make sense.
    static int Cap() { return std::max(MaxPlayerHealth, 0); }
    static int CooldownSeconds() { return std::max(PlayerHealthCooldownInSeconds, 1); }
};

}  // namespace od
