#pragma once

#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

/// Times are seconds of game time.
struct AdBreakRemoteConfigs {
    static constexpr float kDefaultFrequency = 60;
    static constexpr float kDefaultDelay = 2;
    // The notice needs a moment on screen before the break.
    static constexpr float kLeastDelay = 1;
    static constexpr float kMostDelay = 30;

    OD_REMOTE_KEY(bool, IsAdBreakAvailable, false);
    /// From one break to the next.
    OD_REMOTE_KEY(float, AdBreakFrequency, kDefaultFrequency);
    /// From the announcement to the break.
    OD_REMOTE_KEY_WITHIN(float, AdBreakDelay, kLeastDelay, kMostDelay, kDefaultDelay);
};

}  // namespace od
