#pragma once

#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

/// Times are seconds of game time.
struct AdBreakRemoteConfigs {
    OD_REMOTE_KEY(bool, IsAdBreakAvailable, false);
    /// From one break to the next.
    OD_REMOTE_KEY(float, AdBreakFrequency, 60);
    /// From the announcement to the break.
    OD_REMOTE_KEY(float, AdBreakDelay, 2);
};

}  // namespace od
