#pragma once

#include <string>

#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

/// The remote keys that concern the game as a whole.
struct RemoteConfig {
    OD_REMOTE_KEY(int, TargetFrameRate, 60);
    OD_REMOTE_KEY(int, PerformanceMinFPS, 40);
    /// When set, a lower installed version stops at the update-required popup.
    OD_REMOTE_KEY(std::string, ForceUpdateBuildVersion);
    /// Players who started before 1.3.0 keep the endless level and the pieces they know.
    OD_REMOTE_KEY(bool, OverrideRemoteValues, false);
};

}  // namespace od
